/*
 * Stands in for the upload job's row list. The test adds, edits and reads FakeRow copies while the
 * job calls the UploadRows overrides, and one mutex guards every field. setState records each
 * state text in order, then calls the onState hook once the lock is released, so a hook may call
 * back into the rows. Gate lets one thread block until another opens it.
 */
#pragma once

// A picture list for the job's tests: rows by id behind a lock, like the real one seen from
// the upload thread, with a hook that runs on the upload thread when a row starts.

#include "upload/RetryPolicy.h"
#include "upload/UploadRows.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

struct FakeRow {
    int32_t id = 0;
    bool checked = false;
    std::string fileName;
    std::string fileSize, state = "Ready", reason, link;
    int32_t progress = 0, maximum = 100;
    std::vector<std::string> states; // every state it was given, in order
};

class FakeRows : public tovrel::UploadRows
{
public:
    int32_t add(const std::string &fileName, bool checked = true)
    {
        std::lock_guard lock(mutex_);
        FakeRow row;
        // Ids start at 0 and only grow, so a removed row's id is never given out again.
        row.id = nextId_++;
        row.checked = checked;
        row.fileName = fileName;
        rows_.push_back(row);
        return row.id;
    }
    void remove(int32_t id)
    {
        std::lock_guard lock(mutex_);
        // Removing an id that is not present changes nothing.
        std::erase_if(rows_, [&](const FakeRow &r) { return r.id == id; });
    }
    void setChecked(int32_t id, bool checked)
    {
        std::lock_guard lock(mutex_);
        if (FakeRow *r = find(id))
            r->checked = checked;
    }
    void edit(int32_t id, const std::function<void(FakeRow &)> &change)
    {
        std::lock_guard lock(mutex_);
        if (FakeRow *r = find(id))
            change(*r);
    }
    // Returns a copy, so the caller can read it without holding the lock; an unknown id gives a
    // default FakeRow.
    FakeRow row(int32_t id)
    {
        std::lock_guard lock(mutex_);
        FakeRow *r = find(id);
        return r ? *r : FakeRow{};
    }
    // What each showUnloadedPictures call listed: one "Cant Load picture" box each.
    std::vector<std::vector<tovrel::UnloadedPicture>> unloadedReports()
    {
        std::lock_guard lock(mutex_);
        return unloadedReports_;
    }
    std::vector<std::string> statusTexts()
    {
        std::lock_guard lock(mutex_);
        return status_;
    }
    // Runs on the upload thread when a row is set to `state`, outside the lock.
    void onState(std::function<void(int32_t id, const std::string &state)> hook)
    {
        std::lock_guard lock(mutex_);
        hook_ = std::move(hook);
    }

    std::vector<int32_t> rowIds() override
    {
        std::lock_guard lock(mutex_);
        std::vector<int32_t> ids;
        for (const FakeRow &r : rows_)
            ids.push_back(r.id);
        return ids;
    }
    std::optional<bool> isChecked(int32_t id) override
    {
        std::lock_guard lock(mutex_);
        const FakeRow *r = find(id);
        // nullopt answers the job for a row that has been removed.
        return r ? std::optional<bool>(r->checked) : std::nullopt;
    }
    std::optional<std::string> fileName(int32_t id) override
    {
        std::lock_guard lock(mutex_);
        const FakeRow *r = find(id);
        return r ? std::optional<std::string>(r->fileName) : std::nullopt;
    }
    void setFileSize(int32_t id, const std::string &text) override
    {
        edit(id, [&](FakeRow &r) { r.fileSize = text; });
    }
    void setState(int32_t id, tovrel::RowState state, const std::string &reason) override
    {
        setState(id, tovrel::rowStateText(state), reason);
    }
    // The text overload lets setRetrying record its own text and share the same hook path.
    void setState(int32_t id, const std::string &text, const std::string &reason)
    {
        edit(id, [&](FakeRow &r) {
            r.state = text;
            r.reason = reason;
            r.states.push_back(text);
        });
        // The hook is copied under the lock and called after it is released. A hook that calls
        // edit or setState would otherwise block on this non-recursive mutex, and onState may
        // replace hook_ during the call.
        std::function<void(int32_t, const std::string &)> hook;
        {
            std::lock_guard lock(mutex_);
            hook = hook_;
        }
        if (hook)
            hook(id, text);
    }
    void setRetrying(int32_t id, int retry, int retries, const std::string &reason) override
    {
        setState(id, tovrel::RetryingText(retry, retries), reason);
    }
    void setLink(int32_t id, const std::string &link) override
    {
        edit(id, [&](FakeRow &r) { r.link = link; });
    }
    void resetProgress(int32_t id) override
    {
        edit(id, [&](FakeRow &r) { r.progress = 0; });
    }
    void setProgressMax(int32_t id, int32_t maximum) override
    {
        edit(id, [&](FakeRow &r) {
            r.maximum = maximum;
            // Lowering the maximum pulls progress down with it: progress 80 with a new maximum of
            // 50 becomes 50.
            r.progress = std::min(r.progress, maximum);
        });
    }
    void addProgress(int32_t id, int32_t step) override
    {
        // Clamped to the row's range: progress 90, maximum 100 and step 25 give 100; a step below
        // zero stops at 0.
        edit(id, [&](FakeRow &r) { r.progress = std::clamp(r.progress + step, 0, r.maximum); });
    }
    void showUnloadedPictures(const std::vector<tovrel::UnloadedPicture> &pictures) override
    {
        std::lock_guard lock(mutex_);
        unloadedReports_.push_back(pictures);
    }
    void status(const std::string &text) override
    {
        std::lock_guard lock(mutex_);
        status_.push_back(text);
    }

private:
    // The caller must hold mutex_; the pointer is only good until rows_ next changes.
    FakeRow *find(int32_t id)
    {
        auto it = std::find_if(rows_.begin(), rows_.end(), [&](const FakeRow &r) { return r.id == id; });
        return it == rows_.end() ? nullptr : &*it;
    }

    std::mutex mutex_;
    std::vector<FakeRow> rows_;
    int32_t nextId_ = 0;
    std::vector<std::vector<tovrel::UnloadedPicture>> unloadedReports_;
    std::vector<std::string> status_;
    std::function<void(int32_t, const std::string &)> hook_;
};

// A one-shot gate between the test thread and the upload thread.
class Gate
{
public:
    void open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }
    void waitOpen()
    {
        std::unique_lock lock(mutex_);
        // The predicate makes waitOpen return at once if open came first, and it ignores spurious
        // wakeups.
        cv_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    // Never set back to false, so once opened the gate stays open.
    bool open_ = false;
};
