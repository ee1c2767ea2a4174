#include "elements/page/EditPanels.h"

#include "elements/design/KivoDesignPanel.h"
#include "elements/kinds/image/PImage.h"
#include "elements/pictures/JpegImage.h"
#include "elements/pictures/PictureBase64.h"
#include "elements/reflection/TypeInfo.h"
#include "elements/values/ColorValue.h"
#include "elements/values/ControlId.h"
#include "elements/values/DelphiValues.h"
#include "foundation/controls/edits/ControlTag.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/encoding/Base64.h"
#include "foundation/log/FileLog.h"

#include <QDateTime>
#include <QFont>
#include <QRandomGenerator>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

constexpr TColor kTeal = 0x808000;  // $BBGGRR
constexpr TColor kBlue = 0xFF0000;

TMylinkEx* NewLink(TKIVODesignPanel* panel, const QString& hint) {
    auto* link = new TMylinkEx(panel);
    link->resize(230, link->height());
    link->SetFontColor(QColorOfColor(kTeal));
    link->SetEntercolor(QColorOfColor(kBlue));
    link->SetLeavecolor(QColorOfColor(kTeal));
    link->SetCaption(QStringLiteral(" "));
    link->SetKeepUnderline(true);
    link->setToolTip(hint);
    link->hide();
    return link;
}

// "DesignPanel", the whole days of now, two random numbers and a new control id, so
// that panels made the same day, even in the same millisecond, differ.
QString NewDesignPanelName() {
    const auto days = static_cast<qint64>(std::floor(DateTimeOfQDateTime(QDateTime::currentDateTime())));
    QRandomGenerator* random = QRandomGenerator::global();
    return QStringLiteral("DesignPanel") + QString::number(days) + QString::number(random->bounded(2147483647)) +
           QString::number(random->bounded(2147483647)) + NewControlId();
}

}  // namespace

const TClassInfo& TEditPanels::StaticClassType() {
    using P = TEditPanels;
    static const TClassInfo info(
        "TEditPanels", "EditPanels", nullptr,
        {
            Published<P, QString>("Name", TypeInfoString(), &P::Name, &P::SetName),
            Published<P, int>("Tag", TypeInfoInteger(), &P::Tag, &P::SetTag),
            Published<P, QString>("Title", TypeInfoString(), &P::Title, &P::SetTitle),
            Published<P, QString>("ImageData", TypeInfoString(), &P::GetImageData, &P::SetImageData),
            Published<P, QString>("DBID", TypeInfoString(), &P::DBID, &P::SetDBID),
            Published<P, int>("PaperIndex", TypeInfoInteger(), &P::PaperIndex, &P::SetPaperIndex),
            Published<P, QString>("Base64DefaultPrint", TypeInfoString(), &P::GetBase64DefaultPrint,
                                  &P::SetBase64DefaultPrint),
            Published<P, bool>("BoUseDocDefaultPrint", TypeInfoBoolean(), &P::BoUseDocDefaultPrint,
                               &P::SetBoUseDocDefaultPrint),
            Published<P, bool>("AutoSpaceLine", TypeInfoBoolean(), &P::AutoSpaceLine, &P::SetAutoSpaceLine),
            Published<P, bool>("BoRoatePrint", TypeInfoBoolean(), &P::BoRoatePrint, &P::SetBoRoatePrint),
        });
    return info;
}

TEditPanels::TEditPanels(QScrollArea* host) : host_(host) {
    if (!host) throw std::invalid_argument("TEditPanels: a host scroll box must be given");

    pictureHolder_ = std::make_unique<TXImage>();
    pictureHolder_->move(1, 1);
    pictureHolder_->SetAutoSize(true);
    pictureHolder_->hide();

    auto* panel = new TKIVODesignPanel();
    designPanel_ = panel;
    // The lookup combobox leaves out its data parts on the designer's page.
    const bool onDesigner = QString::fromLatin1(host->metaObject()->className())
                                .compare(QLatin1String("TJvDesignScrollBox"), Qt::CaseInsensitive) == 0;
    SetControlTag(panel, onDesigner ? 1 : 0);

    paperFeedLink_ = NewLink(panel, QStringLiteral("点此修改模板走纸长度!"));
    printRangeLink_ = NewLink(panel, QStringLiteral("点此修改模板打印范围长宽!"));
    defaultPrinterLink_ = NewLink(panel, QStringLiteral("点此修改模板默认打印机!"));
    defaultPrinterLink_->move(50, 35);
    QFont font = defaultPrinterLink_->font();
    font.setPointSize(9);
    defaultPrinterLink_->setFont(font);

    panel->setObjectName(NewDesignPanelName());
    panel->SetCaption(QString());
    panel->hide();
    // The panel keeps the size the page gives it; the host scrolls over it.
    host->setWidgetResizable(false);
    host->setWidget(panel);
    panel->hide();
    host->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    host->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

TEditPanels::~TEditPanels() {
    // The panel takes its elements, links and surface with it.
    delete designPanel_.data();
    pictureHolder_.reset();
}

TJpegImage& TEditPanels::EnsurePictureGraphic() {
    if (!graphic_) graphic_ = NewJpegImage();
    return *graphic_;
}

QString TEditPanels::GetImageData() const { return graphic_ ? GraphicToBase64Text(graphic_.get()) : QString(); }

void TEditPanels::SetImageData(const QString& text) {
    try {
        Base64ToGraphic(&EnsurePictureGraphic(), text);
        FitToBackground();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("模板背景图片未载入"));
    }
}

void TEditPanels::SetDBID(const QString& id) {
    dbid_ = id;
    SetImageTemplateKey(designPanel_, id);
}

QString TEditPanels::GetBase64DefaultPrint() const {
    return DefaultPrinter.isEmpty() ? QString() : SafeBase64EncodeText(DefaultPrinter);
}

void TEditPanels::SetBase64DefaultPrint(const QString& text) { DefaultPrinter = SafeBase64DecodeText(text); }

void TEditPanels::FitToBackground() {
    if (!graphic_ || !designPanel_) return;
    const QByteArray bytes = graphic_->SaveToBytes();
    TJpegImage& background = designPanel_->Background();
    if (bytes.size() >= 8 && background.LoadFromBytes(bytes)) {
        pictureHolder_->SetPicture(background.Image());
        ForceRepaint();
        designPanel_->resize(std::max(0, background.Width()), std::max(0, background.Height()));
        return;
    }
    // No usable picture: the page shows none rather than the previous one.
    background.Clear();
    pictureHolder_->ClearPicture();
    ForceRepaint();
    designPanel_->resize(host_->width(), host_->height());
}

void TEditPanels::ForceRepaint() {
    if (designPanel_) designPanel_->ForceRepaint();
}

int TEditPanels::GetBackgroundWidth() const {
    return designPanel_ ? std::max(1, designPanel_->Background().Width()) : 1;
}

int TEditPanels::GetBackgroundHeight() const {
    return designPanel_ ? std::max(1, designPanel_->Background().Height()) : 1;
}

void TEditPanels::SetLoaded(bool loaded) {
    loaded_ = loaded;
    if (designPanel_) designPanel_->setVisible(loaded);
}

// ---- TEditpanelsList -------------------------------------------------------------------

TEditPanels* TEditpanelsList::Add(std::unique_ptr<TEditPanels> page) {
    if (!page) return nullptr;
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

TEditPanels* TEditpanelsList::Item(int index) const {
    return index >= 0 && index < Count() ? pages_[static_cast<std::size_t>(index)].get() : nullptr;
}

int TEditpanelsList::IndexOf(const TEditPanels* page) const {
    for (int i = 0; i < Count(); ++i)
        if (pages_[static_cast<std::size_t>(i)].get() == page) return i;
    return -1;
}

void TEditpanelsList::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    pages_.erase(pages_.begin() + index);
}

void TEditpanelsList::Clear() {
    while (!pages_.empty()) pages_.pop_back();
}
