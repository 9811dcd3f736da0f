#pragma once

#include "cli/CliProgress.h"
#include "upload/UploadRows.h"

#include <mutex>
#include <string>
#include <vector>

namespace tovrel::cli
{

// The files of an upload command as the job's rows: one per file, in order, all checked;
// the row's id is the file's index. The job calls everything but rowIds() on its threads,
// several at once when pictures are sent in parallel, while the command waits for it; the
// results are read only after the job has ended. Progress and every message about a
// picture go through the printer, under one lock, so lines never interleave.
class CliUploadRows : public UploadRows
{
public:
    struct Result {
        bool done = false;
        std::string link;
        std::string fileSize;
    };

    CliUploadRows(std::vector<std::string> files, ProgressPrinter &progress);

    const std::vector<std::string> &files() const { return files_; }
    const std::vector<Result> &results() const { return results_; }

    std::vector<int32_t> rowIds() override;
    std::optional<bool> isChecked(int32_t id) override;
    std::optional<std::string> fileName(int32_t id) override;
    void setFileSize(int32_t id, const std::string &text) override;
    void setState(int32_t id, RowState state, const std::string &reason) override;
    void setRetrying(int32_t id, int retry, int retries, const std::string &reason) override;
    void setLink(int32_t id, const std::string &link) override;
    void resetProgress(int32_t id) override;
    void setProgressMax(int32_t id, int32_t maximum) override;
    void addProgress(int32_t id, int32_t step) override;
    // The failure's reason reaches setState as well; printing it once is enough.
    void showUnloadedPictures(const std::vector<UnloadedPicture> &) override {}
    void status(const std::string &) override {}

private:
    bool valid(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < files_.size(); }
    void message(int32_t id, const std::string &text);

    std::vector<std::string> files_;
    std::vector<Result> results_;
    ProgressPrinter &progress_;
    std::mutex mutex_;
};

} // namespace tovrel::cli
