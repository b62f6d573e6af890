// Command line of the sound renderer.
//   synth render OUT_DIR [ID...]   writes OUT_DIR/<id>.wav for every sound (or the given ones)
//   synth list                     prints "<id> <effect|music>" per line
//   synth report FILE.wav...       prints peak, RMS, loudness, length and edge/seam jumps of WAV files
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "core/wav_file.h"
#include "report.h"

namespace {

int usage() {
  std::cerr << "usage: synth render OUT_DIR [ID...] | synth list | synth report FILE.wav...\n";
  return 2;
}

int render(const std::filesystem::path& out_dir, const std::vector<std::string>& ids) {
  std::filesystem::create_directories(out_dir);
  std::vector<const synth::SoundEntry*> wanted;
  if (ids.empty())
    for (const auto& entry : synth::catalogue()) wanted.push_back(&entry);
  for (const auto& id : ids) wanted.push_back(&synth::find_sound(id));
  for (const auto* entry : wanted) {
    const auto clip = synth::render_sound(*entry);
    synth::write_wav(out_dir / (std::string(entry->id) + ".wav"), clip);
  }
  return 0;
}

int list() {
  for (const auto& entry : synth::catalogue())
    std::cout << entry.id << ' ' << (entry.kind == synth::SoundKind::effect ? "effect" : "music") << '\n';
  return 0;
}

int report(const std::vector<std::string>& files) {
  synth::print_header(std::cout);
  for (const auto& file : files) {
    const auto data = synth::read_wav(file);
    const auto name = std::filesystem::path(file).stem().string();
    // Files named after a sound are measured as that sound is levelled.
    bool loop = false;
    for (const auto& entry : synth::catalogue())
      if (entry.id == name) loop = entry.kind == synth::SoundKind::music_loop;
    synth::print_row(std::cout, synth::measure(name, data.clip, loop));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.empty()) return usage();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "render" && !rest.empty())
      return render(rest.front(), std::vector<std::string>(rest.begin() + 1, rest.end()));
    if (args[0] == "list" && rest.empty()) return list();
    if (args[0] == "report" && !rest.empty()) return report(rest);
    return usage();
  } catch (const std::exception& error) {
    std::cerr << "synth: " << error.what() << '\n';
    return 1;
  }
}
