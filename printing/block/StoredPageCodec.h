#pragma once
// Stored pages as the print history keeps them: the page's bytes, zlib-compressed when
// the row's isGZip flag is set, as Base64 text. Rows come from a database that other
// versions, other machines and damaged disks have written, so decoding checks every
// step and says why it refused: text that is not Base64, a stream that does not
// inflate or inflates past a limit (a few bytes can claim gigabytes), a head or block
// that disagrees with itself.
#include "printing/block/PrintPage.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The largest page the program decodes (head and block).
inline constexpr qsizetype MaxStoredPageSize = qsizetype(64) << 20;

enum class TStoredPageError {
    None,
    NoData,             // the text holds no bytes
    BadBase64,          // a character that Base64 text cannot hold
    BadCompressedData,  // not a complete zlib (or gzip) stream
    TooLarge,           // the page would be larger than the limit
    BadPage,            // the head or the block disagrees with itself
    NoPainter,          // no renderer is installed: nothing could be drawn
    DocumentFailed,     // the printer would not start a document
    DrawFailed,         // drawing the page failed; the document was abandoned
    JobFailed,          // the printer or spooler did not take the document
};

struct TStoredPageStatus {
    TStoredPageError Error = TStoredPageError::None;
    QString Message;  // for the error log and the user; empty when all went well
    bool Ok() const { return Error == TStoredPageError::None; }
};

// The bytes of Base64 text in either alphabet ("/" or "_"), line breaks and blanks
// skipped. Empty (with the reason in error) when the text holds any other character.
QByteArray Base64ToBuffer(const QString& text, QString* error = nullptr);

// The bytes of a zlib stream (a gzip stream is taken as well) that must end exactly at
// the end of input. False with status set when the stream is damaged, cut short, runs
// on, or would give more than limit bytes.
bool InflateBuffer(const QByteArray& input, qsizetype limit, QByteArray& output, TStoredPageStatus* status = nullptr);

// The page of a stored row. nullptr with status set when any step refuses.
std::unique_ptr<TPrintPage> DecodeStoredPage(bool isGZip, const QString& data, TStoredPageStatus* status = nullptr,
                                             qsizetype limit = MaxStoredPageSize);
std::unique_ptr<TPrintPage> DecodeStoredPage(bool isGZip, const QByteArray& data, TStoredPageStatus* status = nullptr,
                                             qsizetype limit = MaxStoredPageSize);

// The row text of a page: its stored bytes (TPrintPage::StoredBytes: secret texts
// masked) compressed at zlib's best level (9) when compress is set, as standard Base64
// with CR LF after every 76 characters. Empty (with the reason in error) when the
// block disagrees with itself or compression fails.
QByteArray EncodeStoredPage(const TPrintPage& page, bool compress = true, QString* error = nullptr);
