#pragma once
// The image element: a picture on the page, printed as one picture item (Base64 JPEG
// text). The picture comes from the template (ImageData), from a file the user picks
// by double-clicking, or from the file a bound data row names. Its property object is
// PImageDesigned.h, its print adapter PImagePrintData.h; TKIVOImage is the registered
// class (its class name is the element's node name in the template XML).
//
// The picture is kept as JPEG: a JPEG from a template or a file keeps its own bytes, so
// a template saved, loaded and saved again stores the same text. While
// BoPrintLoadFromFile is set, every picture that does not come from a bound file is
// also written to the picture cache (ImageCache.h). What prints is the picture the
// element holds, or the bound file itself; the cache copy is never read back, so a
// cache that could not be written or was overwritten cannot change a print.
//
// Bad pictures (not a JPEG or BMP, too large, unreadable) and cache failures are
// refused with a line in the error log; the element keeps the picture it had.
#include "elements/base/ElementBase.h"
#include "elements/pictures/JpegImage.h"
#include "foundation/controls/standard/XGraphics.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TPImageDesigned;

class TPCostomImage : public TKivoElementControl<TXImage> {
public:
    explicit TPCostomImage(QWidget* parent = nullptr);
    ~TPCostomImage() override;

    // Hint, ShowHint; Stretch; then TextStyle, ID, PaperIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPImageDesigned* Design();

    // ---- IKIVOElment ----------------------------------------------------------------------
    // Hides and shows a shown control again.
    void RefreshView() override;

    // ---- Published fields -------------------------------------------------------------------
    // Stored only (0 at creation).
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }
    bool PrintFlag() const { return printFlag_; }
    void SetPrintFlag(bool value) { printFlag_ = value; }
    // Print from the picture file (the bound file) rather than from memory, and keep a
    // cache copy. Switching it on writes the cache copy.
    bool BoPrintLoadFromFile() const { return boPrintLoadFromFile_; }
    void SetBoPrintLoadFromFile(bool value);
    // The flag alone, as the print adapter switches it for a bound file.
    void SetPrintLoadFromFileFlag(bool value) { boPrintLoadFromFile_ = value; }
    // A picture was taken from a file while BoPrintLoadFromFile was on.
    bool LoadedFromFile() const { return loadedFromFile_; }
    // A new ID that another live element has, a blank or an over-long one is refused; a
    // new ID moves the cache copy to the new ID's file.
    bool SetControlId(const QString& id);

    // ---- Picture ------------------------------------------------------------------------------
    bool HasPicture() const { return graphic_ && !graphic_->Empty(); }
    // The picture; nullptr when there is none.
    TJpegImage* Graphic() const { return HasPicture() ? graphic_.get() : nullptr; }
    // The picture as Base64 JPEG text; empty without a picture.
    QString ImageDataText() const;
    // Decodes Base64 JPEG text into the picture (picture source 0) and caches it. Text
    // that decodes to fewer than 8 bytes changes nothing; text that is no JPEG or too
    // large a picture is refused (logged). Returns whether the picture was taken.
    bool SetImageDataText(const QString& text);
    // Loads a .jpg or .bmp file that exists into the picture and caches it; anything else
    // is refused (logged) and the picture kept.
    bool LoadImageFile(const QString& fileName);
    // The double-click: a file chooser; a picture read from the chosen file replaces the
    // current one. A cancelled chooser changes nothing; an unreadable file is said in a
    // message box and changes nothing.
    void ChoosePicture();
    // The bound value of a data row names a picture file (absolute, or below the
    // program folder); it replaces the picture, and a name that is no picture or no
    // file removes it. No pause, whatever PictureLoadWait says. Returns whether a file
    // was found.
    bool LoadBoundPicture(const QString& fileName);
    // Puts back the last picture from the template (source 0) or the last bound file
    // (source 1).
    void ReloadPicture();
    // 0 from Base64 data, 1 from a bound file.
    int PictureSource() const { return pictureSource_; }

    // The existing picture file that a bound value names: the name itself when it is an
    // absolute path of a file, else the name below the program folder (a leading
    // separator dropped); empty when neither is a file. Backslashes count as separators.
    static QString ResolvePictureFileName(const QString& fileName);

    // ---- Cache --------------------------------------------------------------------------------
    // The cache copy of the picture, or the bound picture file after a bound load;
    // empty when there is neither.
    QString ImageCachePath() const { return imageCachePath_; }
    // The path is a bound picture file, not the cache copy.
    bool CachePathIsBoundFile() const { return cachePathIsBoundFile_; }
    void SetBoundFilePath(const QString& path);
    // Writes the cache copy again (at the template and ID it has now) when
    // BoPrintLoadFromFile is on, the element has a picture and it is not a bound one.
    void RefreshCache();
    // "图片显示控件" and the number of the element's name.
    QString HelpText() const;

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void SetGraphic(std::unique_ptr<TJpegImage> graphic);
    void RemoveGraphic();
    void WriteCache();
    void LogRefusal(const QString& what, const QString& reason) const;

    int textStyle_ = 0;
    bool printFlag_ = true;
    bool loadedFromFile_ = false;
    bool boPrintLoadFromFile_ = true;
    int pictureSource_ = 0;
    QString lastLoadedFile_;
    // The JPEG bytes last taken from ImageData (shared with the picture, not a copy).
    QByteArray keptImageData_;
    QString imageCachePath_;
    bool cachePathIsBoundFile_ = false;
    std::unique_ptr<TJpegImage> graphic_;
};

// The registered image class; it adds nothing.
class TKIVOImage final : public TPCostomImage {
public:
    explicit TKIVOImage(QWidget* parent = nullptr) : TPCostomImage(parent) {}
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};

// Names the template whose image elements live below holder (the page's design panel):
// their cache copies go to that template's folder. Elements already there write their
// copy again at once.
void SetImageTemplateKey(QWidget* holder, const QString& templateKey);
