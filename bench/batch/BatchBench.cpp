// How long a batch of photos takes to go out through the real upload job and the custom
// uploader, against a local host whose line is slow on purpose, and how that compares with
// preparing the pictures alone and sending them alone:
//   tovrel_batch_bench [--photos 50] [--width 4000] [--height 3000] [--mbit 40]
//                      [--latency-ms 150] [--parallel 1,4] [--cache DIR] [--job-only 1]
// The photos are made once into the cache folder (by default bench-batch in the build tree). Exits non-zero
// when an upload fails.
#include "BandwidthServer.h"
#include "BenchPhotos.h"

#include "customuploader/ConfigStore.h"
#include "platform/MemoryUse.h"
#include "upload/HostLibrary.h"
#include "upload/PicturePreparation.h"
#include "upload/PictureUploadJob.h"
#include "upload/UploadRows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace tovrel;
using namespace tovrel::bench;
using Clock = std::chrono::steady_clock;

namespace
{

// Defaults that hold unless parse finds the option on the command line.
struct Settings {
    int photos = 50;
    int32_t width = 4000;
    int32_t height = 3000;
    double mbit = 40;
    int latencyMs = 150;
    std::vector<int> parallel{1, 4};
    std::string cache = TOVREL_BENCH_CACHE; // never the current folder
    bool jobOnly = false;                   // only the runs through the job, with the process's peak memory
};

Settings parse(int argc, char **argv)
{
    std::map<std::string, std::string> given;
    // Words after the program name are taken in name-value pairs; a repeated name keeps its last
    // value, since later pairs overwrite the map entry.
    for (int i = 1; i + 1 < argc; i += 2)
        given[argv[i]] = argv[i + 1];
    // argc counts the program name, so an even argc leaves one word without a value; e.g. "bench
    // --photos" has argc 2 and names --photos.
    if (argc % 2 == 0)
        throw std::runtime_error(std::string("no value after ") + argv[argc - 1]);
    Settings s;
    // Names are checked only here, after pairing; std::stoi and std::stod throw on text that is
    // not a number, and main reports it.
    for (const auto &[key, value] : given) {
        if (key == "--photos")
            s.photos = std::stoi(value);
        else if (key == "--width")
            s.width = std::stoi(value);
        else if (key == "--height")
            s.height = std::stoi(value);
        else if (key == "--mbit")
            s.mbit = std::stod(value);
        else if (key == "--latency-ms")
            s.latencyMs = std::stoi(value);
        else if (key == "--cache")
            s.cache = value;
        else if (key == "--job-only")
            s.jobOnly = value != "0";
        else if (key == "--parallel") {
            // A given list replaces the defaults instead of adding to them.
            s.parallel.clear();
            for (std::size_t at = 0; at < value.size();) {
                const auto comma = value.find(',', at);
                // For the last item comma is npos and npos - at still reaches the end, so "1,4,8"
                // yields 1, 4 and 8; an empty item as in "1,,4" makes stoi throw.
                s.parallel.push_back(std::stoi(value.substr(at, comma - at)));
                at = comma == std::string::npos ? value.size() : comma + 1;
            }
        } else
            throw std::runtime_error("unknown option " + key);
    }
    if (s.photos < 1 || s.width < 1 || s.height < 1 || s.mbit <= 0 || s.latencyMs < 0 || s.parallel.empty())
        throw std::runtime_error("photos, sizes and the line's speed must be positive");
    return s;
}

// The job's rows: every photo checked, in order; what became of each is kept for the check.
class BenchRows : public UploadRows
{
public:
    // done_ is sized from files_ after the move, which works because files_ is declared first; it
    // starts all false, so a row never reported counts as not done.
    explicit BenchRows(std::vector<std::string> files) : files_(std::move(files)), done_(files_.size()) {}

    // Ids are the indexes of files_, 0 to count - 1, so valid() maps any id straight back to its
    // file.
    std::vector<int32_t> rowIds() override
    {
        std::vector<int32_t> ids(files_.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = static_cast<int32_t>(i);
        return ids;
    }
    std::optional<bool> isChecked(int32_t id) override
    {
        // Every known row is checked; an id outside files_ gives nullopt.
        return valid(id) ? std::optional(true) : std::nullopt;
    }
    std::optional<std::string> fileName(int32_t id) override
    {
        return valid(id) ? std::optional(files_[id]) : std::nullopt;
    }
    // Display calls are ignored: only setState's outcome matters for the check.
    void setFileSize(int32_t, const std::string &) override {}
    void setState(int32_t id, RowState state, const std::string &reason) override
    {
        // vector<bool> packs rows into shared words, so writes even to different rows must not
        // overlap.
        std::lock_guard lock(mutex_);
        if (!valid(id))
            return;
        // A later state overwrites an earlier one, so a row that failed and then ended Done counts
        // as done.
        done_[id] = state == RowState::Done;
        // Only the first failure's reason is kept.
        if (state == RowState::Failed && problem_.empty())
            problem_ = files_[id] + ": " + reason;
    }
    void setLink(int32_t, const std::string &) override {}
    void setRetrying(int32_t, int, int, const std::string &) override {}
    void resetProgress(int32_t) override {}
    void setProgressMax(int32_t, int32_t) override {}
    void addProgress(int32_t, int32_t) override {}
    void showUnloadedPictures(const std::vector<UnloadedPicture> &) override {}
    void status(const std::string &) override {}

    // Empty when every row ended "Done".
    std::string problem() const
    {
        // A recorded failure comes first; otherwise the first row not marked done is named.
        std::lock_guard lock(mutex_);
        if (!problem_.empty())
            return problem_;
        const auto left = std::find(done_.begin(), done_.end(), false);
        return left == done_.end() ? std::string() : files_[left - done_.begin()] + ": not done";
    }

private:
    bool valid(int32_t id) const { return id >= 0 && static_cast<std::size_t>(id) < files_.size(); }

    std::vector<std::string> files_;
    // Mutable so the const problem() can lock it.
    mutable std::mutex mutex_;
    std::vector<bool> done_;
    std::string problem_;
};

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The plug-in reads its description from this folder: one that sends to the local server.
void describeHost(const std::string &folder, int port)
{
    // Removes any description already there so the plug-in finds only the one imported below, with
    // this run's port.
    std::filesystem::remove_all(folder);
    // main calls this before loading the plug-in, so these settings are in place when it is
    // loaded.
    setenv("TOVREL_CUSTOMUPLOADER_DIR", folder.c_str(), 1);
    setenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING", "1", 1);
    // The server is on this machine: no proxy of the environment may stand between.
    for (const char *v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(v);
    setenv("no_proxy", "127.0.0.1", 1);
    customuploader::ConfigStore store(folder);
    // The raw-string pieces join into one JSON text whose RequestURL carries the server's port;
    // URL names the url field, which BandwidthServer puts in every reply.
    const auto imported = store.importText(R"({"Version":"15.0.0","Name":"Bench host","RequestMethod":"POST",
        "RequestURL":"http://127.0.0.1:)" + std::to_string(port) +
                                           R"(/upload","Body":"MultipartFormData","FileFormName":"image",
        "URL":"{json:url}"})");
    if (!imported.ok)
        throw std::runtime_error("the bench host's description: " + imported.error);
}

// Sends every prepared picture with `parallel` threads, each taking the next one.
double transferAlone(const HostLibrary &host, const std::vector<PreparedPicture> &pictures, int parallel)
{
    // Each thread claims the next index with one atomic increment, so every picture is sent once
    // and threads stop once the index passes the end.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::string reason;
    std::mutex reasonMutex;
    const auto start = Clock::now();
    std::vector<std::thread> senders;
    for (int t = 0; t < parallel; ++t)
        senders.emplace_back([&] {
            for (std::size_t i; (i = next++) < pictures.size();) {
                const HostReply reply =
                    SendPicture(host, pictures[i].name, pictures[i].bytes, static_cast<int32_t>(i), {}, {});
                // Any nonzero outcome is a failure; sending goes on for the rest, and the reason
                // kept is the last one written.
                if (reply.outcome != 0) {
                    std::lock_guard lock(reasonMutex);
                    reason = pictures[i].name + ": " + reply.text;
                    failed = true;
                }
            }
        });
    for (std::thread &t : senders)
        t.join();
    // Read only after every thread has joined.
    if (failed)
        throw std::runtime_error("sending alone failed: " + reason);
    // The time includes starting and joining the threads as well as the sends.
    return secondsSince(start);
}

double throughTheJob(const std::vector<std::string> &photos, const UploadOptions &options)
{
    BenchRows rows(photos);
    const auto start = Clock::now();
    {
        // The callback returns a copy of options each time the job asks.
        PictureUploadJob job(rows, [&options] { return options; });
        job.start();
        job.wait();
    }
    const double seconds = secondsSince(start);
    if (const std::string problem = rows.problem(); !problem.empty())
        throw std::runtime_error("the job did not send everything: " + problem);
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    ReturnLargeBuffersToTheSystem(); // as the program does
    try {
        const Settings s = parse(argc, argv);
        std::fprintf(stderr, "making or finding %d photos of %dx%d in %s...\n", s.photos, s.width, s.height,
                     s.cache.c_str());
        // Photos are found again in the cache by name, so only a run that lacks some pays for
        // making them.
        const std::vector<std::string> photos =
            ensurePhotos(s.cache + "/photos", s.photos, s.width, s.height);

        // mbit is in millions of bits, e.g. 40 gives 40,000,000 bits a second, which the server
        // turns into 5,000,000 bytes.
        BandwidthServer server(s.mbit * 1e6, std::chrono::milliseconds(s.latencyMs));
        // The port is known only once the server listens, so the description is written after it
        // starts.
        describeHost(s.cache + "/customuploader", server.port());
        const std::shared_ptr<HostLibrary> host = HostLibrary::load(TOVREL_CUSTOMUPLOADER_PLUGIN);
        if (!host || !host->canUpload())
            throw std::runtime_error("cannot load " TOVREL_CUSTOMUPLOADER_PLUGIN);

        UploadOptions options;
        options.modify = true;
        options.resize = UploadOptions::Resize::Width;
        options.width = 1024;
        options.filterIndex = 5; // Lanczos3
        options.watermark = true;
        options.corner = WatermarkCorner::RightBottom;
        options.offsetX = options.offsetY = -5;
        options.watermarkPicture = std::make_shared<const Picture>(makeWatermark());
        options.quality = 90;
        options.host = host;
        options.hostName = "Custom uploader";

        if (s.jobOnly) {
            // Nothing else is held: the peak is that of the job's run (and of making any
            // photo the cache lacked, so run once to fill it).
            for (int n : s.parallel) {
                options.parallelUploads = n;
                const double total = throughTheJob(photos, options);
                // ru_maxrss is in kilobytes on Linux, hence the division by 1024 for MiB; it is a
                // peak for the whole process, so each run prints at least the peak of those before
                // it.
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%d photos, parallel %d: %.2f s, peak resident %.1f MiB\n", s.photos, n, total,
                            usage.ru_maxrss / 1024.0);
            }
            return 0;
        }
        // Preparation runs once, on one thread, and its output is reused by every transferAlone
        // run, so those measure sending only.
        std::vector<PreparedPicture> prepared;
        std::uint64_t sentBytes = 0;
        const auto prepStart = Clock::now();
        for (const std::string &photo : photos) {
            Prepared p = PreparePicture(photo, options);
            if (!p)
                throw std::runtime_error(photo + ": " + p.error());
            sentBytes += p.value().bytes.size();
            prepared.push_back(std::move(p.value()));
        }
        const double prep = secondsSince(prepStart);

        std::printf("Batch: %d photos %dx%d, resized to 1024 (Lanczos3) with a watermark, JPEG 90, through "
                    "PictureUploadJob and the custom uploader\n",
                    s.photos, s.width, s.height);
        std::printf(
            "Line: %.1f Mbit/s per connection, %d ms per request; %.1f MiB sent (%.0f KiB a picture)\n",
            s.mbit, s.latencyMs, sentBytes / 1048576.0, sentBytes / 1024.0 / s.photos);
        std::printf("preparation alone (one after another): %7.2f s\n", prep);
        // Kept both as the parallel-1 row and as the base of the last column.
        const double transferOne = transferAlone(*host, prepared, 1);
        std::printf("transfer alone, 1 at a time:            %7.2f s\n", transferOne);
        std::printf("%-9s %9s %9s %9s %14s %16s\n", "parallel", "transfer", "total", "ideal", "total/ideal",
                    "total/max(p,t1/N)");
        for (int n : s.parallel) {
            // Each row sets sending the prepared pictures with n threads against the whole job
            // with n parallel uploads.
            const double transfer = n == 1 ? transferOne : transferAlone(*host, prepared, n);
            options.parallelUploads = n;
            const double total = throughTheJob(photos, options);
            // The job cannot beat the slower of preparing and sending; e.g. prep 12 s and transfer
            // 20 s give ideal 20 s, so a total of 24 s prints 1.20.
            const double ideal = std::max(prep, transfer);
            // The last column assumes sending scales perfectly with n: transferOne 40 s at n = 4
            // gives 10 s, so the base is max(12, 10) = 12.
            std::printf("%-9d %8.2fs %8.2fs %8.2fs %14.2f %16.2f\n", n, transfer, total, ideal, total / ideal,
                        total / std::max(prep, transferOne / n));
        }
        // Counts the uploads of every run, alone and through the job.
        std::printf("uploads answered by the server: %d\n", server.uploads());
        return 0;
    } catch (const std::exception &e) {
        // Every failure, from a bad option to a row not done, ends here with exit status 1.
        std::fprintf(stderr, "tovrel_batch_bench: %s\n", e.what());
        return 1;
    }
}
