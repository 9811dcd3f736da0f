// The picture list at 10,000 rows: adding the files, and saving and loading the list file;
// and a progress update reaching a row by id, which must cost the same at 1,000 and 100,000 rows.
#include "picturelist/PictureListModel.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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

void BM_LoadList(benchmark::State &state)
{
    {
        PictureListModel model;
        fill(model);
        model.SaveToFile(listFile());
    }
    for (auto _ : state) {
        PictureListModel model;
        if (!model.LoadFromFile(listFile()))
            state.SkipWithError("the list file was refused");
        benchmark::DoNotOptimize(model.count());
    }
    std::filesystem::remove(listFile());
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond);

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
