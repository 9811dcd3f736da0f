/*
 * Offers the picture list model to the upload job as its UploadRows. The check box and file name
 * of each row are copied into mirror_, keyed by the row's Id, from the model's signals on the
 * user-interface thread, and isChecked and fileName answer from that copy under mutex_. Every
 * write is wrapped in a lambda and queued to the model by post; the missing-pictures list and
 * status texts are queued back to this object and emitted there as signals.
 */
#include "app/PictureListRows.h"

#include "upload/RetryPolicy.h"

#include "picturelist/PictureListModel.h"

#include <QMetaObject>

namespace tovrel
{

PictureListRows::PictureListRows(PictureListModel &model, QObject *parent) : QObject(parent), model_(&model)
{
    // Inserted rows are copied after they exist; removed rows are forgotten before they leave,
    // while their Ids can still be read.
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { mirrorRows(first, last); });
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { forgetRows(first, last); });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                // An empty role list means any data may have changed, so the rows are copied
                // again.
                if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                    mirrorRows(topLeft.row(), bottomRight.row());
            });
    // A reset or a layout change may move or replace any row, so the whole copy is rebuilt.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { mirrorAll(); });
    connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { mirrorAll(); });
    mirrorAll();
}

PictureListRows::~PictureListRows() = default;

void PictureListRows::mirrorRows(int first, int last)
{
    std::lock_guard lock(mutex_);
    // The bound on count keeps a range past the model's end from reading rows that are not there;
    // for an empty model mirrorAll passes last = -1 and nothing runs.
    for (int row = first; row <= last && row < model_->count(); ++row) {
        const TPictureViewData &record = model_->record(row);
        // Rows are keyed by Id: a second row with the same Id overwrites the first one's entry.
        mirror_[record.Id] = {model_->checked(row), record.FileName};
    }
}

void PictureListRows::forgetRows(int first, int last)
{
    std::lock_guard lock(mutex_);
    for (int row = first; row <= last && row < model_->count(); ++row)
        mirror_.erase(model_->record(row).Id);
}

void PictureListRows::mirrorAll()
{
    {
        // The lock is released before mirrorRows takes it again, since std::mutex is not
        // recursive; between the two, a reader finds no rows and gets nullopt.
        std::lock_guard lock(mutex_);
        mirror_.clear();
    }
    mirrorRows(0, model_->count() - 1);
}

std::vector<int32_t> PictureListRows::rowIds()
{
    return model_->rowIds();
}

std::optional<bool> PictureListRows::isChecked(int32_t id)
{
    std::lock_guard lock(mutex_);
    const auto it = mirror_.find(id);
    // nullopt for an Id that was never copied or has been forgotten.
    return it == mirror_.end() ? std::nullopt : std::optional<bool>(it->second.checked);
}

std::optional<std::string> PictureListRows::fileName(int32_t id)
{
    std::lock_guard lock(mutex_);
    const auto it = mirror_.find(id);
    return it == mirror_.end() ? std::nullopt : std::optional<std::string>(it->second.fileName);
}

template <typename Change> void PictureListRows::post(Change &&change)
{
    // Queued to the model's thread, where every change of the model must happen.
    PictureListModel *model = model_;
    // The model is the context object, so a queued change is dropped if the model is destroyed
    // before it runs; the change carries its own copies of its arguments.
    QMetaObject::invokeMethod(
        model, [model, change = std::forward<Change>(change)] { change(*model); }, Qt::QueuedConnection);
}

void PictureListRows::setFileSize(int32_t id, const std::string &text)
{
    post([id, text](PictureListModel &m) { m.setCell(id, PictureListModel::SubItemFileSize, text); });
}

void PictureListRows::setState(int32_t id, RowState state, const std::string &reason)
{
    // Both cells change in one queued call, so they reach the model together.
    post([id, state, reason](PictureListModel &m) {
        m.setStateReason(id, reason);
        m.setCell(id, PictureListModel::SubItemState, rowStateText(state));
    });
}

void PictureListRows::setRetrying(int32_t id, int retry, int retries, const std::string &reason)
{
    // The retry text is made on the calling thread; only the finished text travels to the model.
    post([id, text = RetryingText(retry, retries), reason](PictureListModel &m) {
        m.setStateReason(id, reason);
        m.setCell(id, PictureListModel::SubItemState, text);
    });
}

void PictureListRows::setLink(int32_t id, const std::string &link)
{
    post([id, link](PictureListModel &m) { m.setCell(id, PictureListModel::SubItemLink, link); });
}

void PictureListRows::resetProgress(int32_t id)
{
    post([id](PictureListModel &m) { m.resetProgress(id); });
}

void PictureListRows::setProgressMax(int32_t id, int32_t maximum)
{
    post([id, maximum](PictureListModel &m) { m.setProgressMax(id, maximum); });
}

void PictureListRows::addProgress(int32_t id, int32_t step)
{
    post([id, step](PictureListModel &m) { m.addProgress(id, step); });
}

void PictureListRows::showUnloadedPictures(const std::vector<UnloadedPicture> &pictures)
{
    // The list is copied into the call and emitted on this object's thread, the one it was created
    // on.
    QMetaObject::invokeMethod(
        this, [this, pictures] { emit unloadedPicturesReported(pictures); }, Qt::QueuedConnection);
}

void PictureListRows::status(const std::string &text)
{
    // Converted before queueing, so the queued call owns its own copy of the text.
    const QString t = QString::fromStdString(text);
    QMetaObject::invokeMethod(
        this, [this, t] { emit statusRequested(t); }, Qt::QueuedConnection);
}

} // namespace tovrel
