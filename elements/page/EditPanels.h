#pragma once
// A template page: the design panel on which the elements live (on the host scroll box
// of the designer or of the main window), the background picture, the page properties
// that the template XML stores in its page node, and the print geometry the main window
// reads from the template's settings. The page itself is never shown.
#include "elements/design/KivoDesignPanel.h"
#include "elements/reflection/ClassInfo.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QScrollArea;
class QWidget;
class TJpegImage;
class TMylinkEx;
class TXImage;

// A mouse-button handler of the designer (sender, button, modifiers, position).
using TPageMouseHandler =
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)>;

class TEditPanels : public QObject, public TPersistent {
    Q_OBJECT
public:
    // The design panel goes onto the host (which must be given): Tag 1 on the
    // designer's TJvDesignScrollBox, 0 elsewhere. Throws std::invalid_argument without one.
    explicit TEditPanels(QScrollArea* host);
    ~TEditPanels() override;
    TEditPanels(const TEditPanels&) = delete;
    TEditPanels& operator=(const TEditPanels&) = delete;

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- published ---------------------------------------------------------------
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    // The background picture as "_"-variant Base64 of its JPEG bytes; empty without one.
    QString GetImageData() const;
    // Text that decodes to fewer than 8 bytes, or to no JPEG, leaves the picture as it was.
    void SetImageData(const QString& text);
    // The template's inner id; image elements on the page keep their cache under it.
    QString DBID() const { return dbid_; }
    void SetDBID(const QString& id);
    int PaperIndex() const { return paperIndex_; }
    void SetPaperIndex(int index) { paperIndex_ = index; }
    QString GetBase64DefaultPrint() const;
    void SetBase64DefaultPrint(const QString& text);
    bool BoUseDocDefaultPrint() const { return useDocDefaultPrint_; }
    void SetBoUseDocDefaultPrint(bool on) { useDocDefaultPrint_ = on; }
    bool AutoSpaceLine() const { return autoSpaceLine_; }
    void SetAutoSpaceLine(bool on) { autoSpaceLine_ = on; }
    bool BoRoatePrint() const { return roatePrint_; }
    void SetBoRoatePrint(bool on) { roatePrint_ = on; }

    // ---- parts -------------------------------------------------------------------
    QScrollArea* HostBox() const { return host_; }
    // nullptr only when the host was destroyed first (it took the panel with it).
    TKIVODesignPanel* DesignPanel() const { return designPanel_; }
    // Hidden; shows the background picture for those that want it as a control.
    TXImage& PictureHolder() const { return *pictureHolder_; }
    // The background picture; nullptr while the page has none.
    TJpegImage* PictureGraphic() const { return graphic_.get(); }
    // The background picture, made (empty, quality 100) when there is none yet.
    TJpegImage& EnsurePictureGraphic();
    TMylinkEx* PaperFeedLink() const { return paperFeedLink_; }
    TMylinkEx* PrintRangeLink() const { return printRangeLink_; }
    TMylinkEx* DefaultPrinterLink() const { return defaultPrinterLink_; }

    // The design panel takes the background picture and its size; without a picture
    // of 8 saved bytes or more it shows none and takes the host's size.
    void FitToBackground();
    // Repaints the design panel now and once more from the event loop.
    void ForceRepaint();
    // The size of the design panel's background, at least 1.
    int GetBackgroundWidth() const;
    int GetBackgroundHeight() const;
    // Shows the design panel once the page's content is in place.
    void SetLoaded(bool loaded);
    bool Loaded() const { return loaded_; }
    void SetPrintPaperHeight(double value) { PrintPaperHeight = value; }
    // Kept for the designer; the page never calls it.
    void SetChangeHandler(TPageMouseHandler handler) { changeHandler_ = std::move(handler); }
    const TPageMouseHandler& ChangeHandler() const { return changeHandler_; }

    // ---- settings fields (the main window fills and reads them) --------------------
    QString DefaultPrinter;  // the plain name behind Base64DefaultPrint
    int RealWidth = 0;
    int RealHeight = 0;
    int PrintLeft = 0;
    int PrintTop = 0;
    int RealType = 0;  // 1 millimetres, 0 pixels
    int DocType = 0;
    double PrintPaperWidth = 0;
    double PrintPaperHeight = 0;

private:
    QScrollArea* host_;
    // The host owns it (a new page on the same host replaces it); the page frees it.
    QPointer<TKIVODesignPanel> designPanel_;
    std::unique_ptr<TXImage> pictureHolder_;
    std::unique_ptr<TJpegImage> graphic_;
    TMylinkEx* paperFeedLink_ = nullptr;
    TMylinkEx* printRangeLink_ = nullptr;
    TMylinkEx* defaultPrinterLink_ = nullptr;
    int tag_ = 0;
    QString title_;
    QString dbid_;
    int paperIndex_ = 0;
    bool useDocDefaultPrint_ = false;
    bool autoSpaceLine_ = false;
    bool roatePrint_ = false;
    bool loaded_ = false;
    TPageMouseHandler changeHandler_;
};

// The main window's pages; the list owns them, and clearing it frees them.
class TEditpanelsList {
public:
    TEditpanelsList() = default;
    TEditpanelsList(const TEditpanelsList&) = delete;
    TEditpanelsList& operator=(const TEditpanelsList&) = delete;
    ~TEditpanelsList() { Clear(); }

    // Takes the page; returns it.
    TEditPanels* Add(std::unique_ptr<TEditPanels> page);
    int Count() const { return static_cast<int>(pages_.size()); }
    // nullptr outside 0 .. Count() - 1.
    TEditPanels* Item(int index) const;
    int IndexOf(const TEditPanels* page) const;
    // Frees the page at index (nothing outside the range).
    void Delete(int index);
    // Frees every page, the last first.
    void Clear();

private:
    std::vector<std::unique_ptr<TEditPanels>> pages_;
};
