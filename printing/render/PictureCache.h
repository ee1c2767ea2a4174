#pragma once
// Decoded pictures of picture and cached-picture items, kept by their Base64 text. A
// continuous run draws the same background on every page: it is decoded once, and every
// page gets the same QImage, so a PDF writer (which knows images by QImage::cacheKey)
// embeds it once. Bounded by the bytes held (pixels and keys), the least recently used
// picture going first; safe to use from any thread.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <list>
#include <mutex>

class TPictureCache {
public:
    static constexpr qint64 DefaultBudgetBytes = qint64{64} * 1024 * 1024;

    explicit TPictureCache(qint64 budgetBytes = DefaultBudgetBytes);
    TPictureCache(const TPictureCache&) = delete;
    TPictureCache& operator=(const TPictureCache&) = delete;

    // The picture that the Base64 text ("_" or "/" for the 63rd digit) of a JPEG shows,
    // decoded on first use. Null, with the reason, for text without bytes or bytes that
    // are no JPEG; such text is not kept and is refused again next time. A picture larger
    // than the whole budget is handed back without being kept.
    QImage Picture(const QString& base64, QString* error = nullptr);

    // Drops pictures until the rest fits.
    void SetBudgetBytes(qint64 bytes);
    qint64 BudgetBytes() const;
    qint64 HeldBytes() const;
    int Count() const;
    void Clear();

private:
    struct Entry {
        QByteArray Key;  // the text as the decoder reads it
        QImage Image;
        qint64 Cost = 0;
    };
    using Order = std::list<Entry>;  // most recently used first

    void TrimLocked();

    mutable std::mutex mutex_;  // guards everything below
    Order order_;
    QHash<QByteArray, Order::iterator> index_;
    qint64 budget_;
    qint64 held_ = 0;
};

// The cache the renderer draws picture items from.
TPictureCache& RendererPictureCache();
