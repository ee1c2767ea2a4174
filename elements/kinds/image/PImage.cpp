/*
 * Holds the element's picture and manages the routes that replace it: Base64 text, a file, a bound
 * value or a reload. A new picture is decoded into its own object and handed to SetGraphic only
 * when that succeeds, so a failed read leaves the old one; a bound load is the exception and can
 * empty the element first. The cache path and its bound-file mark belong together: they name
 * either the copy made by WriteCache or the user's own bound file, and the print adapter reads
 * back only the latter.
 */
#include "elements/kinds/image/PImage.h"

#include "elements/base/ElementHooks.h"
#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/image/ImageCache.h"
#include "elements/kinds/image/PImageDesigned.h"
#include "elements/kinds/image/PImagePrintData.h"
#include "elements/kinds/image/PictureFiles.h"
#include "elements/pictures/PictureBase64.h"
#include "foundation/base/AppPaths.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <exception>
#include <utility>

using namespace property_limits;

namespace {

using C = TPCostomImage;

// The picture control's own published property; the control knows nothing of
// reflection.
const TClassInfo& XImageClassType() {
    // Built on the first call, so the parent's table is complete before this one refers to it,
    // whatever order the source files are initialized in.
    static const TClassInfo info("TXImage", "XGraphics", &TKivoElementCore::StaticClassType(),
                                 {
                                     Published<C, bool>("Stretch", TypeInfoBoolean(), &C::Stretch, &C::SetStretch),
                                 });
    return info;
}

const QString& PictureFilter() {
    static const QString filter = QStringLiteral("图像文件(JPEG,BMP)|*.jpg;*.bmp");
    return filter;
}

}  // namespace

const TClassInfo& TPCostomImage::StaticClassType() {
    // The ID setter drops the result of SetControlId: a refused ID shows only in that the old
    // value stays.
    static const TClassInfo info(
        "TPCostomImage", "PImage", &XImageClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
        });
    return info;
}

const TClassInfo& TKIVOImage::StaticClassType() {
    static const TClassInfo info("TKIVOImage", "PrintControls", &TPCostomImage::StaticClassType(), {});
    return info;
}

TPCostomImage::TPCostomImage(QWidget* parent) : TKivoElementControl<TXImage>(parent) {
    SetStretch(true);
    SetHint(QStringLiteral("双击选择图片"));
    SetShowHint(true);
    QObject::connect(this, &TXImage::doubleClicked, this, [this] {
        // Nothing may leave a slot: a failure is written down and the picture kept.
        try {
            ChoosePicture();
        } catch (const std::exception& e) {
            LogException(&e, HelpText() + QStringLiteral(" 选择图片"));
        } catch (...) {
            LogException(nullptr, HelpText() + QStringLiteral(" 选择图片"));
        }
    });
    // The default picture goes straight to SetGraphic: it writes no cache copy and is not kept as
    // image data, so ReloadPicture cannot bring it back. A missing file is passed over silently,
    // an unreadable one is logged.
    const QString initial = ProgramPath(QStringLiteral("res\\Default.jpg"));
    if (QFileInfo(initial).isFile()) {
        QString error;
        if (std::unique_ptr<TJpegImage> picture = LoadPictureFile(initial, &error))
            SetGraphic(std::move(picture));
        else
            LogRefusal(QStringLiteral("默认图片无法读取"), error);
    }
}

TPCostomImage::~TPCostomImage() = default;

std::unique_ptr<TKivoBaseDesigned> TPCostomImage::CreateDesign() { return std::make_unique<TPImageDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomImage::CreatePrintData() { return std::make_unique<TPImagePrintData>(this); }

// The cast holds because CreateDesign makes a TPImageDesigned; change both together.
TPImageDesigned* TPCostomImage::Design() { return static_cast<TPImageDesigned*>(DesignObject()); }

void TPCostomImage::RefreshView() {
    // isHidden tells the widget's own state, not that of its parents, so an element that was
    // hidden on purpose is not shown by a refresh.
    if (!isHidden()) {
        hide();
        show();
    }
    update();
}

QString TPCostomImage::HelpText() const { return ElementCaption(QStringLiteral("图片显示控件"), this); }

void TPCostomImage::LogRefusal(const QString& what, const QString& reason) const {
    WriteErrorLog(QStringLiteral("%1 %2：%3").arg(HelpText(), what, reason));
}

bool TPCostomImage::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    const QString old = GetID();
    if (!SetElementId(id)) return false;
    if (old != GetID()) RefreshCache();  // the copy belongs under the new ID
    return true;
}

// ---- Picture ----------------------------------------------------------------------------------

void TPCostomImage::SetGraphic(std::unique_ptr<TJpegImage> graphic) {
    // Takes ownership and destroys the previous picture, so a pointer obtained earlier from
    // Graphic() is dead after this. Null is allowed and shows an empty image.
    graphic_ = std::move(graphic);
    SetPicture(graphic_ ? graphic_->Image() : QImage());
}

// Leaves the kept image data, the source and the last bound file alone, so ReloadPicture can still
// restore a picture afterwards.
void TPCostomImage::RemoveGraphic() {
    graphic_.reset();
    ClearPicture();
}

QString TPCostomImage::ImageDataText() const { return GraphicToBase64Text(Graphic()); }

bool TPCostomImage::SetImageDataText(const QString& text) {
    const QByteArray bytes = Base64TextToMemory(text);
    // For example "QUJD" decodes to the 3 bytes "ABC" and returns here without a log line.
    if (bytes.size() < 8) return false;  // no picture in the text: the current one stays
    std::unique_ptr<TJpegImage> picture = NewJpegImage();
    QString error;
    if (!picture->LoadFromBytes(bytes, &error)) {
        LogRefusal(QStringLiteral("图片数据无法读取，保留原图片"), error);
        return false;
    }
    // Kept only after the decode succeeded, so an unreadable text never displaces the bytes that
    // ReloadPicture depends on.
    keptImageData_ = bytes;
    pictureSource_ = 0;
    SetGraphic(std::move(picture));
    // Cleared before the optional write: with the flag off, the path must not go on naming the
    // copy of the previous picture.
    imageCachePath_.clear();
    cachePathIsBoundFile_ = false;
    if (boPrintLoadFromFile_) WriteCache();
    return true;
}

// The source and the kept image data do not change here, so a later ReloadPicture returns to the
// template or bound picture, not to this file. A missing file returns false without a log line.
bool TPCostomImage::LoadImageFile(const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) return false;
    QString error;
    std::unique_ptr<TJpegImage> picture = LoadPictureFile(fileName, &error);
    if (!picture) {
        LogRefusal(QStringLiteral("图片文件无法读取，保留原图片"), error);
        return false;
    }
    SetGraphic(std::move(picture));
    imageCachePath_.clear();
    cachePathIsBoundFile_ = false;
    if (boPrintLoadFromFile_) WriteCache();
    return true;
}

void TPCostomImage::ChoosePicture() {
    TFileDialogOptions options;
    options.Filter = PictureFilter();
    const TFileDialogResult chosen = MessageBoxBackend().OpenFile(this, options);
    if (!chosen.Ok || chosen.FileName().isEmpty()) return;
    QString error;
    std::unique_ptr<TJpegImage> picture = LoadPictureFile(chosen.FileName(), &error);
    if (!picture) {
        LogRefusal(QStringLiteral("选择的图片无法读取"), error);
        ShowWarningBox(QStringLiteral("图片无法读取，原图片不变：\r\n") + error);
        return;
    }
    SetGraphic(std::move(picture));
    imageCachePath_.clear();
    cachePathIsBoundFile_ = false;
    // The print adapter heeds this flag only while the path is marked as a bound file, and that
    // mark was cleared just above.
    loadedFromFile_ = boPrintLoadFromFile_;
    if (boPrintLoadFromFile_) WriteCache();
}

// "\pic\a.jpg" becomes "/pic/a.jpg"; if that is no existing absolute file, the leading separator
// goes and "pic/a.jpg" is looked up below the program folder.
QString TPCostomImage::ResolvePictureFileName(const QString& fileName) {
    QString name = fileName.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty()) return {};
    if (QDir::isAbsolutePath(name)) {
        const QString absolute = NormalizePath(name);
        if (QFileInfo(absolute).isFile()) return absolute;
    }
    while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
    // A value made of separators alone ends here, before it could stand for the program folder
    // itself.
    if (name.isEmpty()) return {};
    const QString below = ProgramPath(name);
    return QFileInfo(below).isFile() ? below : QString();
}

bool TPCostomImage::LoadBoundPicture(const QString& fileName) {
    loadedFromFile_ = false;
    imageCachePath_.clear();
    cachePathIsBoundFile_ = false;
    // A value such as "a.jpg" (5 characters) drops the old picture before the read, so an
    // undecodable file leaves the element empty instead of showing the previous row's picture.
    // Shorter values reach the removal further down when no file is found.
    if (fileName.trimmed().size() > 3) RemoveGraphic();
    bool found = false;
    if (IsPictureFileName(fileName)) {
        const QString file = ResolvePictureFileName(fileName);
        if (!file.isEmpty()) {
            found = true;
            QString error;
            if (std::unique_ptr<TJpegImage> picture = LoadPictureFile(file, &error)) {
                SetGraphic(std::move(picture));
            } else {
                // Repeats the normalizing of ResolvePictureFileName so that the two paths compare
                // equal; it only selects the trace tag, A1 for an absolute name and A3 for one
                // below the program folder.
                const bool absolute = file == NormalizePath(QString(fileName.trimmed()).replace('\\', '/'));
                ImageTrace(HelpText() + QStringLiteral(":未能生成打印图片--> ") +
                           (absolute ? QStringLiteral("A1 ") : QStringLiteral("A3 ")) + fileName);
                LogRefusal(QStringLiteral("绑定的图片无法读取"), error);
            }
            // Recorded even when decoding failed: the file exists, so ReloadPicture can try it
            // again and the result is still true.
            pictureSource_ = 1;
            lastLoadedFile_ = file;
            loadedFromFile_ = true;
        }
    }
    if (!found && HasPicture()) RemoveGraphic();
    if (loadedFromFile_) SetBoundFilePath(lastLoadedFile_);
    return found;
}

void TPCostomImage::ReloadPicture() {
    std::unique_ptr<TJpegImage> picture;
    QString error;
    if (pictureSource_ == 0) {
        if (keptImageData_.isEmpty()) return;
        picture = NewJpegImage();
        if (!picture->LoadFromBytes(keptImageData_, &error)) picture.reset();
    } else {
        if (lastLoadedFile_.isEmpty()) return;
        picture = LoadPictureFile(lastLoadedFile_, &error);
    }
    if (!picture) {
        LogRefusal(QStringLiteral("图片无法重新读取"), error);
        return;
    }
    SetGraphic(std::move(picture));
    // Only a template picture gets a new cache copy; after a bound reload the path stays as it
    // was.
    if (pictureSource_ == 0) {
        imageCachePath_.clear();
        cachePathIsBoundFile_ = false;
        if (boPrintLoadFromFile_) WriteCache();
    }
}

// ---- Cache ------------------------------------------------------------------------------------

void TPCostomImage::SetBoPrintLoadFromFile(bool value) {
    // The old state matters because RefreshCache does nothing while the flag is off: after an ID
    // change in that time, the stored path may still name the old ID's file, so switching on has
    // to write again.
    const bool wasOn = boPrintLoadFromFile_;
    boPrintLoadFromFile_ = value;
    if (!value || !HasPicture()) return;
    // Already on with a written copy: the copy is the current picture.
    if (wasOn && !cachePathIsBoundFile_ && !imageCachePath_.isEmpty() && QFileInfo::exists(imageCachePath_)) return;
    // Reached also when the flag was already on with a bound file: the path then changes from that
    // file to a cache copy, and printing uses the picture in memory.
    cachePathIsBoundFile_ = false;
    WriteCache();
}

void TPCostomImage::SetBoundFilePath(const QString& path) {
    imageCachePath_ = path;
    cachePathIsBoundFile_ = !path.isEmpty();
}

void TPCostomImage::RefreshCache() {
    // A bound path stops the write, since WriteCache would replace it with the path of a copy.
    if (!boPrintLoadFromFile_ || !HasPicture() || cachePathIsBoundFile_) return;
    WriteCache();
}

void TPCostomImage::WriteCache() {
    cachePathIsBoundFile_ = false;
    QString error;
    const QString path = ImageCacheFilePath(ImageTemplateKeyOf(this), GetID(), &error);
    // With no path the picture is not encoded, which keeps the reason from ImageCacheFilePath in
    // error for the log.
    const QByteArray bytes = path.isEmpty() || !graphic_ ? QByteArray() : graphic_->SaveToBytes(&error);
    if (path.isEmpty() || !WriteImageCacheFile(path, bytes, &error)) {
        // An empty path makes the next SetBoPrintLoadFromFile(true) try the write again instead of
        // taking the copy as present.
        imageCachePath_.clear();
        LogRefusal(QStringLiteral("缓存图片未写入"), error);
        return;
    }
    imageCachePath_ = path;
}

void SetImageTemplateKey(QWidget* holder, const QString& templateKey) {
    if (!holder) return;
    const QVariant old = holder->property(ImageTemplateKeyProperty);
    // A property that was never set counts as a change even for an empty key, because an invalid
    // variant also reads as empty text.
    if (old.isValid() && old.toString() == templateKey) return;
    // Must come before the loop: each RefreshCache looks the key up again through the parents, and
    // an element below a nearer holder with its own key keeps that one.
    holder->setProperty(ImageTemplateKeyProperty, templateKey);
    for (QWidget* child : holder->findChildren<QWidget*>())
        if (auto* image = dynamic_cast<TPCostomImage*>(child)) image->RefreshCache();
}
