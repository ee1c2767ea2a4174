#include "printing/render/PictureCache.h"

#include "elements/pictures/JpegImage.h"
#include "foundation/encoding/Base64.h"

#include <algorithm>

namespace {

// Bookkeeping of an entry beside its pixels and key, so that many tiny pictures cannot
// outgrow the budget unseen.
constexpr qint64 kEntryOverhead = 128;

}  // namespace

TPictureCache::TPictureCache(qint64 budgetBytes) : budget_(std::max<qint64>(0, budgetBytes)) {}

QImage TPictureCache::Picture(const QString& base64, QString* error) {
    // Base64 digits are ASCII; anything else becomes a byte outside the alphabet, which
    // the decoder skips. Texts with the same Latin-1 form therefore show the same picture.
    const QByteArray key = base64.toLatin1();
    {
        const std::lock_guard lock(mutex_);
        const auto found = index_.constFind(key);
        if (found != index_.cend()) {
            order_.splice(order_.begin(), order_, found.value());
            return found.value()->Image;
        }
    }

    // Decoded outside the lock: a large picture must not hold up other threads' hits.
    const QByteArray bytes = Base64DecodeBytes(key, TBase64Alphabet::Safe);
    if (bytes.isEmpty()) {
        if (error) *error = QStringLiteral("no picture data");
        return {};
    }
    QString reason;
    QImage image = DecodeJpeg(bytes, &reason);
    if (image.isNull()) {
        if (error) *error = reason;
        return {};
    }

    const qint64 cost = image.sizeInBytes() + key.size() + kEntryOverhead;
    const std::lock_guard lock(mutex_);
    // Another thread may have decoded the same text meanwhile: everyone shares its copy.
    const auto found = index_.constFind(key);
    if (found != index_.cend()) {
        order_.splice(order_.begin(), order_, found.value());
        return found.value()->Image;
    }
    if (cost > budget_) return image;
    order_.push_front({key, image, cost});
    index_.insert(key, order_.begin());
    held_ += cost;
    TrimLocked();
    return image;
}

void TPictureCache::TrimLocked() {
    while (held_ > budget_ && !order_.empty()) {
        const Entry& last = order_.back();
        held_ -= last.Cost;
        index_.remove(last.Key);
        order_.pop_back();
    }
}

void TPictureCache::SetBudgetBytes(qint64 bytes) {
    const std::lock_guard lock(mutex_);
    budget_ = std::max<qint64>(0, bytes);
    TrimLocked();
}

qint64 TPictureCache::BudgetBytes() const {
    const std::lock_guard lock(mutex_);
    return budget_;
}

qint64 TPictureCache::HeldBytes() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

int TPictureCache::Count() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(order_.size());
}

void TPictureCache::Clear() {
    const std::lock_guard lock(mutex_);
    index_.clear();
    order_.clear();
    held_ = 0;
}

TPictureCache& RendererPictureCache() {
    static TPictureCache cache;
    return cache;
}
