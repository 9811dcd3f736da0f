// A picture list of 10,000 rows as the list file stores it: a header section and one
// section of four keys per picture. Saving and loading it must stay well under a second.
#include "platform/IniFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using tovrel::IniFile;

namespace
{

constexpr int kRows = 10000;

class BenchFile
{
public:
    BenchFile()
    {
        std::string pattern = (fs::temp_directory_path() / "inibench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~BenchFile()
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string path() const { return (dir_ / "list.pli").string(); }

private:
    fs::path dir_;
};

void fillList(IniFile &ini, const std::string &state)
{
    ini.writeString("Header", "FileVersion", "001");
    ini.writeInteger("Header", "PictureCount", kRows);
    for (int i = 0; i < kRows; ++i) {
        const std::string section = std::to_string(i);
        ini.writeString(section, "FileName", "/home/user/Pictures/Holiday 2026/IMG_" + section + ".jpg");
        ini.writeString(section, "State", state);
        ini.writeString(section, "Link", "https://img.example.net/i/" + section + "/IMG_" + section + ".jpg");
        ini.writeString(section, "Comment", "Picture number " + section + " of the holiday");
    }
}

// A new file: every section and key is added, then the text goes to disk.
void BM_SaveNewList(benchmark::State &state)
{
    BenchFile file;
    for (auto _ : state) {
        fs::remove(file.path());
        IniFile ini = IniFile::empty(file.path());
        fillList(ini, "Done");
        ini.save();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SaveNewList)->Unit(benchmark::kMillisecond);

// An existing file of the same rows: parsed, every value replaced in place, saved.
void BM_SaveOverExistingList(benchmark::State &state)
{
    BenchFile file;
    {
        IniFile ini = IniFile::empty(file.path());
        fillList(ini, "Ready");
        ini.save();
    }
    for (auto _ : state) {
        IniFile ini = IniFile::open(file.path()).value();
        fillList(ini, "Done");
        ini.save();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SaveOverExistingList)->Unit(benchmark::kMillisecond);

// Opening the file and reading every value, as loading the list does.
void BM_LoadList(benchmark::State &state)
{
    BenchFile file;
    {
        IniFile ini = IniFile::empty(file.path());
        fillList(ini, "Done");
        ini.save();
    }
    for (auto _ : state) {
        const IniFile ini = IniFile::open(file.path()).value();
        const int count = ini.readInteger("Header", "PictureCount", 0);
        size_t bytes = ini.readString("Header", "FileVersion", "").size();
        for (int i = 0; i < count; ++i) {
            const std::string section = std::to_string(i);
            bytes += ini.readString(section, "Link", "").size();
            bytes += ini.readString(section, "Comment", "").size();
            bytes += ini.readString(section, "State", "").size();
            bytes += ini.readString(section, "FileName", "").size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond);

} // namespace
