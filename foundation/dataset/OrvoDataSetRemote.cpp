// The remote data service path of the in-memory dataset: sending SQL, waiting, and the
// fill from a result record.
#include "foundation/dataset/OrvoDataSet.h"

#include "foundation/base/ScopeExit.h"
#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/RemoteMessageEvent.h"
#include "foundation/dataset/RemoteResult.h"
#include "foundation/log/FileLog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

// ---------------------------------------------------------------- remote path

QString TCustomOrvoMemoryData::SqlText() const {
    // The last line gets its line break too: "a" and "b" become six characters, with a break after
    // each.
    QString text;
    for (const QString& line : sql_) text += line + QStringLiteral("\r\n");
    return text;
}

// The length passed on is in bytes, two per UTF-16 unit, so six characters give 12. Without a send
// hook the call does nothing, even if asked to wait; otherwise a wait that ends without a signal
// throws.
void TCustomOrvoMemoryData::ExecSql(bool wait, int kind) {
    const auto& send = OrvoSqlHooks().SendSql;
    if (!send) return;
    const QString text = SqlText();
    send(QStringView(text), static_cast<quint32>(text.size() * 2), 0, static_cast<quint8>(kind & 0xFF), 0,
         useDefaultDb_ ? 1 : 0, id_);
    if (wait && !WaitForRemoteData()) throw TOrvoDataError(QStringLiteral("等待服务端数据超时"));
}

bool TCustomOrvoMemoryData::OpenSql() {
    const auto& send = OrvoSqlHooks().SendSql;
    if (!send) return true;
    // Cleared before sending, so that the flag read after the wait belongs to this query and not
    // to an earlier fill.
    fillFailed_ = false;
    fillErrors_.clear();
    const QString text = SqlText();
    send(QStringView(text), static_cast<quint32>(text.size() * 2), 1, 1, 0, useDefaultDb_ ? 1 : 0, id_);
    const bool arrived = WaitForRemoteData();
    return arrived && !fillFailed_;
}

// Blocks the caller but keeps events flowing through a nested loop. The result message is
// delivered inside that loop, customEvent and WndProc run the fill, and SignalRemoteEvent ends the
// wait. Returns false on timeout or when there is no application object. Other events are handled
// meanwhile, so code elsewhere may run before this returns.
bool TCustomOrvoMemoryData::WaitForRemoteData() {
    const bool cursorShown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursorShown) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ScopeExit restoreCursor([cursorShown] {
        if (cursorShown) QGuiApplication::restoreOverrideCursor();
    });
    // Drops an older signal, so that one left by a previous message cannot end this wait.
    eventSignalled_ = false;
    if (!QCoreApplication::instance()) return false;

    QEventLoop loop;
    QEventLoop* const outer = waitLoop_;
    waitLoop_ = &loop;
    // Declared after loop and therefore run before loop is destroyed, so waitLoop_ does not keep a
    // dangling pointer. Putting back the outer loop lets waits nest.
    ScopeExit restoreLoop([this, outer] { waitLoop_ = outer; });
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    // The flag decides, not the return of exec: with 1000 ms allowed, a stray quit after 400 ms
    // starts another round with about 600 ms.
    while (!eventSignalled_) {
        // A timer may fire a little early, and other quits may end the loop: re-arm it
        // for what is left each time round.
        const qint64 remaining = waitTimeoutMs_ - elapsed.elapsed();
        if (remaining <= 0) break;
        timer.start(static_cast<int>(remaining));
        loop.exec();
    }
    const bool signalled = eventSignalled_;
    eventSignalled_ = false;  // the wait takes the signal, as an auto-reset event does
    return signalled;
}

// The outcome is stored before the loop is told to quit. With no wait running, only the flags
// change.
void TCustomOrvoMemoryData::SignalRemoteEvent(bool fillFailed) {
    fillFailed_ = fillFailed;
    eventSignalled_ = true;
    if (waitLoop_) waitLoop_->quit();
}

void TCustomOrvoMemoryData::customEvent(QEvent* event) {
    if (event->type() == TRemoteMessageEvent::EventType()) {
        WndProc(static_cast<TRemoteMessageEvent*>(event)->Message());
        return;
    }
    QObject::customEvent(event);
}

// Exceptions stop here because Qt does not support letting them pass through its event delivery.
void TCustomOrvoMemoryData::WndProc(quint32 message) {
    try {
        if (message == kRemoteResultMessage) {
            FillDataSet();
        } else if (message == kRemoteSignalMessage) {
            eventSignalled_ = true;
            if (waitLoop_) waitLoop_->quit();
        }
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("WndProc"));
    } catch (...) {
        WriteErrorLog(QStringLiteral("WndProc: unknown exception"));
    }
}

void TCustomOrvoMemoryData::FillDataSet() {
    const auto& fetch = OrvoSqlHooks().FetchResult;
    if (!fetch) return;
    // The shared pointer keeps the result alive for the whole fill, even if its provider lets go
    // of it.
    const std::shared_ptr<TRemoteResult> result = fetch(id_);
    if (!result) return;
    FillFromRemoteResult(*result);
}

void TCustomOrvoMemoryData::ReportFillError(const QString& message) {
    fillErrors_.append(message);
    const std::runtime_error error(message.toStdString());
    LogException(&error, QStringLiteral("FillDataSet->Result"));
}

// Decodes first and changes the dataset afterwards, so an unreadable header or field list leaves
// the old rows in place. The result is marked consumed on every way out, exceptions included.
void TCustomOrvoMemoryData::FillFromRemoteResult(TRemoteResult& result) {
    ScopeExit consumed([&result] { result.MarkConsumed(); });
    fillErrors_.clear();

    TRemoteResultData data;
    const TRemoteDecodeResult decoded = DecodeRemoteResult(QByteArrayView(result.Bytes()), data);
    if (decoded.Status == TRemoteDecodeStatus::BadHeader || decoded.Status == TRemoteDecodeStatus::BadFields) {
        // Nothing of the dataset is touched; the wait ends with the failure.
        ReportFillError(decoded.Error);
        SignalRemoteEvent(true);
        return;
    }

    const TDataSetNotifyEvent savedAfterScroll = AfterScroll, savedAfterOpen = AfterOpen, savedAfterPost = AfterPost,
                              savedBeforePost = BeforePost, savedAfterInsert = AfterInsert;
    // Covers early returns and exceptions. A handler assigned while the fill runs is replaced by
    // the saved one.
    ScopeExit restoreHandlers([&] {
        AfterScroll = savedAfterScroll;
        AfterOpen = savedAfterOpen;
        AfterPost = savedAfterPost;
        BeforePost = savedBeforePost;
        AfterInsert = savedAfterInsert;
    });
    // Silenced so that the appended rows do not call them one by one.
    AfterScroll = nullptr;
    AfterInsert = nullptr;

    if (!data.HasFields) {
        Close();
        return;
    }

    // The bookmark of the old rows names no record of the new ones, so the fill ends on
    // the first record.
    EmptyTable();
    Close();
    // The new definitions are set while the dataset is closed, and Open follows once they are in
    // place.
    TOrvoFieldDefs defs;
    for (const TRemoteFieldEntry& e : data.Fields) defs.append({e.Name, e.Type, e.Size, false});
    SetFieldDefs(defs);
    Open();
    DisableControls();
    ScopeExit enable([this] { EnableControls(); });

    bool failed = false;
    // The fields were readable, so the dataset stays open with its new columns but without rows.
    if (decoded.Status == TRemoteDecodeStatus::BadColumns) {
        ReportFillError(decoded.Error);
        EmptyTable();
        failed = true;
    } else if (data.HasColumns) {
        FillRows(data);
        if (!std::all_of(data.Columns.begin(), data.Columns.end(), [&](const TRemoteColumn& c) {
                return c.Values.size() == data.Columns.front().Values.size();
            })) {
            ReportFillError(QStringLiteral("FillDataSet column lengths differ"));
            failed = true;
        }
        // Each field needs a column that names it. With three fields and columns for 0 and 2,
        // field 1 is reported and the table emptied; the loop goes on so that further gaps are
        // reported too.
        for (size_t i = 0; i < data.Fields.size(); ++i) {
            const bool named = std::any_of(data.Columns.begin(), data.Columns.end(),
                                           [i](const TRemoteColumn& c) { return c.FieldIndex == i; });
            if (!named) {
                EmptyTable();
                ReportFillError(QStringLiteral("FillDataSet Not Find Field Index:%1").arg(i));
                failed = true;
            }
        }
    }

    AfterScroll = savedAfterScroll;
    AfterOpen = savedAfterOpen;
    if (AfterOpen && Active()) AfterOpen(*this);
    First();
    // Quitting only asks the waiting loop to stop. It returns after this method has unwound, so
    // the waiter finds the controls enabled and the handlers restored.
    SignalRemoteEvent(failed);
}

// Needs at least one column, as the first sets the row count. Unequal lengths leave the table
// empty; the caller does the reporting.
void TCustomOrvoMemoryData::FillRows(const TRemoteResultData& data) {
    const size_t rows = data.Columns.front().Values.size();
    for (const TRemoteColumn& c : data.Columns)
        if (c.Values.size() != rows) {
            EmptyTable();
            return;
        }
    for (size_t r = 0; r < rows; ++r) {
        try {
            Append();
            for (size_t k = 0; k < data.Columns.size(); ++k) {
                const QVariant v = DecodeRemoteValue(fields_[k]->DataType(), data.Columns[k].Values[r]);
                // A null is not written, so the cell keeps what Append gave it.
                if (!v.isNull()) SetCurrentValue(static_cast<int>(k), v);
            }
            Post();
        } catch (...) {
            // A row that cannot be posted is left out; the next one follows.
            try {
                Cancel();
            } catch (...) {}
        }
    }
}
