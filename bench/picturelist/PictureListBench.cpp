// The picture list at 10,000 rows: adding the files, and saving and loading the list file;
// loading a list of 100,000 rows (the most a list may hold), with the peak memory of the
// load; and a progress update reaching a row by id, which must cost the same at 1,000 and
// 100,000 rows.
#include "picturelist/PictureListModel.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace tovrel;

namespace
{

constexpr int Rows = 10000;

std::string fileName(int i)
{
    return "/home/user/Pictures/2026/holiday/IMG_" + std::to_string(100000 + i) + ".jpg";
}

void fill(PictureListModel &model)
{
    for (int i = 0; i < Rows; ++i)
        model.AddPicture(fileName(i));
}

void BM_AddPictures(benchmark::State &state)
{
    for (auto _ : state) {
        PictureListModel model;
        fill(model);
        benchmark::DoNotOptimize(model.count());
    }
}
BENCHMARK(BM_AddPictures)->Unit(benchmark::kMillisecond);

const std::string &listFile()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / "tovrel-bench-list.ini").string();
    return path;
}

void BM_SaveList(benchmark::State &state)
{
    PictureListModel model;
    fill(model);
    for (auto _ : state)
        model.SaveToFile(listFile());
}
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);

// Rows as a user's list holds them after an upload: a path, a state, a link and a comment.
void saveList(int rows)
{
    PictureListModel model;
    for (int i = 0; i < rows; ++i)
        model.AddItem(fileName(i), "Done", "https://img.example.net/i/" + std::to_string(i) + ".jpg",
                      "Picture " + std::to_string(i) + " of the holiday");
    model.SaveToFile(listFile());
}

// The most resident memory the process has had since the last resetPeakResident(), in KiB.
long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// The peak starts again from what the process holds now.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What loading the list adds to the peak resident memory: measured in a child, whose peak
// starts again from what it holds when it begins. -1 on failure.
double loadPeakMiB()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::malloc_trim(0); // what earlier runs freed must not be counted as room for this one
        resetPeakResident();
        const long before = peakResidentKiB();
        long grown = -1;
        {
            PictureListModel model;
            if (model.LoadFromFile(listFile()))
                grown = peakResidentKiB() - before;
        }
        (void)!::write(fds[1], &grown, sizeof grown);
        ::_exit(0);
    }
    ::close(fds[1]);
    long grown = -1;
    if (::read(fds[0], &grown, sizeof grown) != ssize_t(sizeof grown))
        grown = -1;
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return grown < 0 ? -1 : double(grown) / 1024;
}

void BM_LoadList(benchmark::State &state)
{
    const int rows = int(state.range(0));
    saveList(rows);
    for (auto _ : state) {
        PictureListModel model;
        if (!model.LoadFromFile(listFile()))
            state.SkipWithError("the list file was refused");
        benchmark::DoNotOptimize(model.count());
    }
    state.counters["file_MiB"] = double(std::filesystem::file_size(listFile())) / (1 << 20);
    state.counters["peak_MiB"] = loadPeakMiB();
    std::filesystem::remove(listFile());
}
BENCHMARK(BM_LoadList)->Arg(Rows)->Arg(PictureListModel::MaxPictureCount)->Unit(benchmark::kMillisecond);

// The upload job's progress steps land on the row it sends, anywhere in the list: the last
// row is the worst place for a search from the top.
void BM_ProgressById(benchmark::State &state)
{
    PictureListModel model;
    for (int i = 0; i < state.range(0); ++i)
        model.AddPicture(fileName(i));
    const int32_t id = model.record(model.count() - 1).Id;
    model.setProgressMax(id, 1 << 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.addProgress(id, 1));
}
BENCHMARK(BM_ProgressById)->Arg(1000)->Arg(100000);

} // namespace
