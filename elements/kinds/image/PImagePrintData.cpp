#include "elements/kinds/image/PImagePrintData.h"

#include "elements/base/ElementHooks.h"
#include "elements/base/ElementRoutines.h"
#include "elements/kinds/image/PImage.h"
#include "elements/kinds/image/PImageDesigned.h"
#include "elements/kinds/image/PictureFiles.h"
#include "elements/pictures/PictureBase64.h"
#include "foundation/log/FileLog.h"

#include <QFileInfo>

#include <array>

namespace {

// Clockwise quarter turns of the picture for each quarter of FontExtStyle (tenths div
// 900): the page rectangle of 900 is the page turned counter-clockwise, so the picture
// turns three quarters clockwise; 2700 turns the page clockwise, the picture with it.
constexpr std::array<int, 4> kClockwiseTurns = {0, 3, 2, 1};

int ClockwiseTurnsOf(int tenths) {
    const int quarter = tenths / 900;
    return quarter >= 0 && quarter < static_cast<int>(kClockwiseTurns.size()) ? kClockwiseTurns[quarter] : 0;
}

QString PayloadOf(TJpegImage& picture, int clockwiseTurns) {
    if (clockwiseTurns == 0) return GraphicToBase64Text(&picture);  // the picture's own bytes
    std::unique_ptr<TJpegImage> turned = NewJpegImage();
    turned->Assign(TurnClockwise(picture.Image(), clockwiseTurns));
    return GraphicToBase64Text(turned.get());
}

}  // namespace

int TPImagePrintData::GetCount() { return control_->HasPicture() && control_->PrintFlag() ? 1 : 0; }

std::unique_ptr<TPrintItem> TPImagePrintData::GetPrintItem(int) {
    if (!control_->PrintFlag()) return nullptr;
    TPImageDesigned* design = control_->Design();
    const int bindKind = design->GetBindKind();
    // Whether the picture file, rather than the picture in memory, is printed.
    bool fromFile = true;
    if (bindKind != -1) fromFile = bindKind == 0 && design->GetBindSource().trimmed().isEmpty();
    if (bindKind == 2) {
        // The row's file is printed as it is on disk now.
        const QString file = TPCostomImage::ResolvePictureFileName(design->GetBindValue());
        if (file.isEmpty()) {
            WriteErrorLog(QStringLiteral("%1 绑定的图片文件不存在，不打印：%2")
                              .arg(control_->HelpText(), design->GetBindValue().left(200)));
            return nullptr;
        }
        control_->SetPrintLoadFromFileFlag(true);
        control_->SetBoundFilePath(file);
        fromFile = true;
    }

    // Only a bound file is read back: the cache copy holds the bytes of the picture in
    // memory, or is stale when it could not be written.
    std::unique_ptr<TJpegImage> filePicture;
    if (control_->BoPrintLoadFromFile() && control_->CachePathIsBoundFile() &&
        QFileInfo(control_->ImageCachePath()).isFile()) {
        if (control_->LoadedFromFile()) fromFile = true;
        if (fromFile) {
            QString error;
            filePicture = LoadPictureFile(control_->ImageCachePath(), &error);
            if (!filePicture) {
                ImageTrace(QStringLiteral("生成打印图片产生错误:") + error);
                WriteErrorLog(
                    QStringLiteral("%1 生成打印图片产生错误，打印元素中的图片：%2").arg(control_->HelpText(), error));
            }
        }
    }

    if (!control_->HasPicture()) {
        ImageTrace(QStringLiteral("未能生成打印图片--> 3"));
        control_->ReloadPicture();  // for the next attempt
        return nullptr;
    }

    TJpegImage& picture = filePicture ? *filePicture : *control_->Graphic();
    const QString payload = PayloadOf(picture, ClockwiseTurnsOf(design->GetFontExtStyle()));
    ImageTrace(QStringLiteral("图片数据长度--> %1").arg(payload.size()));
    if (payload.isEmpty()) {
        WriteErrorLog(QStringLiteral("%1 图片无法编码为 JPEG，不打印").arg(control_->HelpText()));
        return nullptr;
    }

    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikPicture, 2 * payload.size());
    if (!item) return nullptr;
    // A picture turns by its own pixels: the renderer must not turn it again, and no
    // text alignment applies.
    item->SetRotated(false);
    item->SetAngle(0);
    item->SetHasHAlign(false);
    item->SetHAlign(0);
    item->SetStretch(control_->Stretch());
    SetPrintItemText(*item, payload);
    return item;
}
