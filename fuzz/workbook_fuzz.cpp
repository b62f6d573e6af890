// The workbook reader over arbitrary bytes, every sheet read. An input that starts as a zip archive is the
// .xlsx file itself. Any other input lists the parts of a package, each after a line "== name", and is
// zipped here with the right checksums, so that a change to the XML reaches the sheets instead of failing
// a checksum. The seeds under fuzz/seeds/workbook are of both kinds.
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/localization/workbook.h"

namespace {

constexpr std::string_view kZipStart = "PK\x03\x04";
constexpr std::string_view kPartLine = "== ";

// Calls `add` with the name and the bytes of each part listed in the input.
template <class F>
void ForEachPart(std::string_view input, F add) {
  size_t at = input.starts_with(kPartLine) ? 0 : input.find("\n== ");
  while (at != std::string_view::npos) {
    if (input[at] == '\n') ++at;
    const size_t nameEnd = std::min(input.find('\n', at), input.size());
    const size_t next = input.find("\n== ", nameEnd);
    const size_t end = next == std::string_view::npos ? input.size() : next;
    const std::string name(input.substr(at + kPartLine.size(), nameEnd - at - kPartLine.size()));
    add(name, end > nameEnd ? input.substr(nameEnd + 1, end - nameEnd - 1) : std::string_view());
    at = next;
  }
}

void WritePackage(const std::string& path, std::string_view input) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return;
  ForEachPart(input, [archive](const std::string& name, std::string_view bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source) return;
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      return;
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  });
  if (zip_close(archive) != 0) zip_discard(archive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/workbook_fuzz_" + std::to_string(getpid()) + ".xlsx";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::remove(path.c_str());
  if (input.starts_with(kZipStart)) {
    std::ofstream(path, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
  } else {
    WritePackage(path, input);
  }
  try {
    const Workbook book = Workbook::Open(path);
    for (const std::string& name : book.sheetNames()) (void)book.ReadSheet(name);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
