#pragma once

#include "upload/UploadRows.h"

#include <QObject>
#include <QString>

#include <mutex>
#include <string>
#include <unordered_map>

namespace tovrel
{

class PictureListModel;

// The picture list model as the upload job's rows. Create it on the model's
// (user-interface) thread; the model must outlive it, and it must outlive the job (declare
// the job after it, so the job's destructor has joined the upload thread first).
//
// The upload thread never waits for the user-interface thread: it reads a mirror of each
// row's check box and path, kept up to date under a lock from the model's signals, and
// its writes travel to the model as queued calls that are dropped when the model is gone.
// So a window that waits for the job to end while closing cannot dead-lock with it.
class PictureListRows : public QObject, public UploadRows
{
    Q_OBJECT
public:
    explicit PictureListRows(PictureListModel &model, QObject *parent = nullptr);
    ~PictureListRows() override;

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
    void showUnloadedPictures(const std::vector<UnloadedPicture> &pictures) override;
    void status(const std::string &text) override;

signals:
    // Emitted on the user-interface thread, once a run has ended: show the run's one
    // "Cant Load picture" box listing these pictures.
    void unloadedPicturesReported(const std::vector<tovrel::UnloadedPicture> &pictures);
    // Emitted on the user-interface thread: show the text in the status bar.
    void statusRequested(const QString &text);

private:
    struct MirrorRow {
        bool checked = false;
        std::string fileName;
    };

    void mirrorRows(int first, int last);
    void forgetRows(int first, int last);
    void mirrorAll();
    // Runs `change` on the model's thread, later.
    template <typename Change> void post(Change &&change);

    PictureListModel *const model_;
    std::mutex mutex_;
    std::unordered_map<int32_t, MirrorRow> mirror_;
};

} // namespace tovrel
