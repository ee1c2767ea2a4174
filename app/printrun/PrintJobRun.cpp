#include "app/printrun/PrintJobRun.h"

#include "app/printrun/PageEncoder.h"
#include "app/printrun/PageRenderer.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/db/FireBirdRowWriter.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/CommonState.h"
#include "printing/block/LastPrintInfo.h"
#include "printing/render/BlockRenderer.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Pages whose rows go into one transaction when they are stored after the job (without
// a connection of their own).
constexpr std::size_t kRowsPerTransaction = 500;

const QString kRowsFailed = QStringLiteral("保存打印历史纪录失败:!\r\n");

// The request of a held page whose history text is made. False with the message in
// error when the text could not be made.
bool RequestWithText(const THeldPage& held, TPrintRowsRequest& request, QString& error) {
    request.CacheKey = held.CacheKey;
    request.CacheData = held.CacheData;
    request.WriteCache = held.WriteCache;
    request.Record = &held.Record;
    request.Page = held.Page.get();
    request.Title = held.Title;
    if (!held.Encoded) return true;
    if (held.Encoded->Text.isEmpty()) {
        error = kRowsFailed + held.Encoded->Error;
        return false;
    }
    request.EncodedPage = &held.Encoded->Text;
    return true;
}

// The message of a failure that the writer answered.
QString RowsMessage(const QString& error) {
    if (error.startsWith(QStringLiteral("保存打印"))) return error;
    return kRowsFailed + error;
}

}  // namespace

TPrintJobRun::TPrintJobRun() : printer_(std::make_unique<PrinterObject>()) { printer_->setTitle(AppTitle); }

TPrintJobRun::~TPrintJobRun() { Abort(); }

bool TPrintJobRun::BeginPage(PrintJobStatus& status) {
    if (printer_->printing()) {
        if (!printer_->newPage()) {
            status = PrintJobStatus::Failure(PrintJobError::DocumentFailed, QStringLiteral("无法开始新的一页"));
            return false;
        }
    } else if (!printer_->beginDoc(&status)) {
        return false;
    }
    ++pages_;
    return true;
}

bool TPrintJobRun::DrawPage(std::shared_ptr<const TPrintBlock> block, int x, int y, PrintJobStatus& status) {
    // After a page that could not be drawn the drawing thread draws nothing more; the
    // job ends as not printed (Finish says why).
    if (!printer_->printing()) {
        if (!printer_->beginDoc(&status)) return false;
        renderOptions_ = DevicePixelRenderOptions(*printer_->canvas()->device());
    }
    ++pages_;
    if (!renderer_) renderer_ = std::make_unique<TPageRenderer>();
    std::function<bool()> newPage;
    if (pages_ > 1) newPage = [printer = printer_.get()] { return printer->newPage(); };
    renderer_->Draw(*printer_->canvas(), std::move(block), x, y, renderOptions_, std::move(newPage), pages_);
    return true;
}

bool TPrintJobRun::DrawFailed() const { return renderer_ && renderer_->FailedPage() != 0; }

QString TPrintJobRun::FailureText() const {
    return QStringLiteral("第%1页无法绘制: %2").arg(renderer_->FailedPage()).arg(renderer_->FailureText());
}

bool TPrintJobRun::CacheToWrite(const QString& key, const TPrintCache& cache) {
    if (key == cacheKey_ && !cacheKey_.isEmpty()) return false;  // the first page brings it
    cacheKey_ = key;
    return !cache.Exists(key);
}

void TPrintJobRun::HoldRows(THeldPage page) {
    page.Ids = NewPrintRowsIds(page.WriteCache);
    if (page.Page) {
        if (!encoder_) encoder_ = std::make_unique<TPageEncoder>();
        page.Encoded = encoder_->Encode(*page.Page);
    }
    auto held = std::make_shared<THeldPage>(std::move(page));
    held_.push_back(held);
    if (!writer_ && !writerFailed_) {
        QString error;
        writer_ = TFireBirdRowWriter::Start(&error);
        if (!writer_) {
            writerFailed_ = true;
            WriteErrorLog(QStringLiteral("PrintTemplate: the rows wait for the end of the job: ") + error);
        }
    }
    if (writer_) Post(held);
}

void TPrintJobRun::Post(const std::shared_ptr<THeldPage>& held) {
    TPageEncoder* encoder = encoder_.get();
    writer_->Post([held, encoder](TFireBirdRowSink& sink) {
        if (held->Encoded) encoder->Wait(*held->Encoded);
        TPrintRowsRequest request;
        QString error;
        if (!RequestWithText(*held, request, error)) throw TPrintRowsFailure(error, QString());
        WritePrintRows(sink, request, held->Ids);
    });
}

void TPrintJobRun::HoldLastPrint(std::shared_ptr<const TPrintBlock> block, int left, int top, double paperWidth,
                                 double paperHeight) {
    lastBlock_ = std::move(block);
    lastLeft_ = left;
    lastTop_ = top;
    lastWidth_ = paperWidth;
    lastHeight_ = paperHeight;
}

TPrintJobRun::TEnd TPrintJobRun::Finish() {
    TEnd end;
    end.Pages = pages_;
    if (!printer_->printing()) {
        end.Printed = true;
        Reset(false);
        return end;
    }
    if (renderer_) {
        renderer_->Wait();
        if (renderer_->FailedPage() != 0) {
            end.PrintError = FailureText();
            Abort();
            return end;
        }
    }
    const PrintJobStatus status = printer_->endDoc();
    if (!status.ok()) {
        end.PrintError = status.message;
        Reset(false);
        return end;
    }
    end.Printed = true;
    if (lastBlock_) {
        QString error;
        if (!SaveLastPrintInfo(lastBlock_.get(), lastLeft_, lastTop_, lastWidth_, lastHeight_, &error))
            WriteErrorLog(QStringLiteral("PrintTemplate: the last print: ") + error);
    }
    end.Rows = CommitRows();
    // The program's own connection reads in a snapshot: it sees the rows once its
    // transaction ends, as storing a page's rows always ended it.
    try {
        if (FBTransaction && FBTransaction->InTransaction()) FBTransaction->Commit();
    } catch (const std::exception& e) {
        WriteErrorLog(QStringLiteral("PrintTemplate: ") + QString::fromUtf8(e.what()));
    }
    Reset(true);
    return end;
}

TPrintRowsResult TPrintJobRun::CommitRows() {
    if (!writer_) return StoreHeldRows();
    const QString step = QStringLiteral("保存打印历史纪录");
    QString error;
    // The writer's connection goes with the server, also when the operator was asked
    // about another step already and the program's own connection is back: the first
    // new connection is tried without asking.
    bool ask = false;
    for (;;) {
        if (writer_ && writer_->Commit(&error)) return {};
        const TPrintRowsResult failed{false, RowsMessage(error)};
        if ((ask || !IsServerConnectionLost(error)) && (!RecoverServer || !RecoverServer(step, error))) return failed;
        ask = true;
        // The pages are out: their rows go in again on a new connection.
        writer_ = TFireBirdRowWriter::Start(&error);
        if (writer_)
            for (const auto& held : held_) Post(held);
    }
}

TPrintRowsResult TPrintJobRun::StoreHeldRows() {
    TPrintRowsResult result;
    if (encoder_) encoder_->Wait();
    std::vector<TPrintRowsRequest> batch;
    for (std::size_t at = 0; at < held_.size(); at += kRowsPerTransaction) {
        batch.clear();
        const std::size_t stop = std::min(held_.size(), at + kRowsPerTransaction);
        QString error;
        for (std::size_t i = at; i < stop; ++i) {
            batch.push_back({});
            if (!RequestWithText(*held_[i], batch.back(), error)) return {false, error};
        }
        result = StorePrintRows(batch.data(), batch.size());
        while (!result.Ok && RecoverServer && RecoverServer(QStringLiteral("保存打印历史纪录"), result.Message))
            result = StorePrintRows(batch.data(), batch.size());
        if (!result.Ok) return result;
    }
    return result;
}

void TPrintJobRun::Abort() {
    if (renderer_) renderer_->Wait();  // the painter is free again
    if (printer_->printing()) printer_->abortDoc();
    Reset(false);
}

void TPrintJobRun::Reset(bool committed) {
    if (writer_ && !committed) writer_->Rollback();
    if (encoder_) encoder_->Wait();
    held_.clear();
    pages_ = 0;
    cacheKey_.clear();
    lastBlock_.reset();
    if (renderer_) renderer_->Reset();
}
