// The workbook reader over arbitrary bytes written as an .xlsx file: every sheet is read.
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "framework/localization/workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/workbook_fuzz_" + std::to_string(getpid()) + ".xlsx";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    const Workbook book = Workbook::Open(path);
    for (const std::string& name : book.sheetNames()) (void)book.ReadSheet(name);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
