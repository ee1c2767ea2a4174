#include "app/login/FrmLogin.h"

#include "foundation/controls/look/KivoImages.h"
#include "foundation/controls/standard/ComboboxEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"
#include "records/users/UserStore.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A red disc with a white cross beside the failure text.
QImage FailurePicture() {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD9, 0x30, 0x25));
    p.drawEllipse(QRectF(2, 2, 36, 36));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 13), QPointF(27, 27));
    p.drawLine(QPointF(27, 13), QPointF(13, 27));
    return image;
}

}  // namespace

TFrmLogin::TFrmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmLogin"));
    setWindowTitle(QStringLiteral("登录"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(440, 290);

    LblAppInfo = new TXLabel(this);
    LblAppInfo->setObjectName(QStringLiteral("LblAppInfo"));
    QFont titleFont = LblAppInfo->font();
    titleFont.setPointSize(titleFont.pointSize() + 3);
    titleFont.setBold(true);
    LblAppInfo->setFont(titleFont);
    LblAppInfo->setWordWrap(true);
    LblAppInfo->SetCaption(AppTitle);
    VerLabel = new TXLabel(this);
    VerLabel->setObjectName(QStringLiteral("VerLabel"));
    VerLabel->SetCaption(
        QStringLiteral(" 软件版本: %1.%2 %3").arg(AppMajorVersion).arg(AppMinorVersion).arg(AppEditionText));

    auto* userLabel = new TXLabel(this);
    userLabel->SetCaption(QStringLiteral("用户"));
    ComboboxExt1 = new TComboboxExt(this);
    ComboboxExt1->setObjectName(QStringLiteral("ComboboxExt1"));
    ComboboxExt1->setEditable(false);
    auto* passwordLabel = new TXLabel(this);
    passwordLabel->SetCaption(QStringLiteral("密码"));
    XEdit1 = new TXEdit(this);
    XEdit1->setObjectName(QStringLiteral("XEdit1"));
    XEdit1->setEchoMode(QLineEdit::Password);
    XEdit1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    for (auto* label : {userLabel, passwordLabel}) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    XImage1 = new TXImage(this);
    XImage1->setObjectName(QStringLiteral("XImage1"));
    XImage1->setFixedSize(40, 40);
    XImage1->SetPicture(FailurePicture());
    XImage1->hide();
    XLabel3 = new TXLabel(this);
    XLabel3->setObjectName(QStringLiteral("XLabel3"));
    XLabel3->setStyleSheet(QStringLiteral("color: #c00000;"));
    XLabel3->hide();

    cyBitBtn1 = new TXBitBtn(this);
    cyBitBtn1->setObjectName(QStringLiteral("cyBitBtn1"));
    cyBitBtn1->SetCaption(QStringLiteral("登录"));
    cyBitBtn1->SetGlyph(QPixmap::fromImage(KivoGlyph(106)));
    cyBitBtn2 = new TXBitBtn(this);
    cyBitBtn2->setObjectName(QStringLiteral("cyBitBtn2"));
    cyBitBtn2->SetCaption(QStringLiteral("退出"));
    cyBitBtn2->SetGlyph(QPixmap::fromImage(KivoGlyph(103)));
    // Enter in the password edit logs in once: no button takes it as well.
    for (auto* button : {cyBitBtn1, cyBitBtn2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setMinimumSize(100, 32);
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 18, 24, 16);
    root->addWidget(LblAppInfo);
    root->addWidget(VerLabel);
    root->addSpacing(10);
    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->addWidget(userLabel, 0, 0);
    fields->addWidget(ComboboxExt1, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(XEdit1, 1, 1);
    root->addLayout(fields);
    auto* failure = new QHBoxLayout;
    failure->addWidget(XImage1);
    failure->addWidget(XLabel3, 1);
    root->addLayout(failure);
    root->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cyBitBtn1);
    buttons->addWidget(cyBitBtn2);
    root->addLayout(buttons);

    connect(cyBitBtn1, &QPushButton::clicked, this, [this] { XOk1Click(); });
    connect(cyBitBtn2, &QPushButton::clicked, this, [this] { XExit1Click(); });
    connect(XEdit1, &QLineEdit::returnPressed, this, [this] { XOk1Click(); });

    LoadUsers();
}

TFrmLogin::~TFrmLogin() = default;

void TFrmLogin::LoadUsers() {
    ComboboxExt1->Clear();
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    QString failure;
    try {
        if (OpenSqlText(query.get(), QString::fromLatin1(ActiveUsersSql))) {
            for (query->First(); !query->Eof(); query->Next())
                ComboboxExt1->AddItem(query->FieldByName(QStringLiteral("USERNAME")).AsString(),
                                      QString::number(query->FieldByName(QStringLiteral("USERID")).AsInteger()));
        } else {
            failure = DbLastError.mid(before).trimmed();
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    FreeFireBirdQuery(query);
    ComboboxExt1->setCurrentIndex(-1);
    if (!failure.isEmpty()) ShowErrorBox(QStringLiteral("读取用户列表失败:\r\n") + failure, true);
}

void TFrmLogin::XOk1Click() {
    const int index = ComboboxExt1->currentIndex();
    if (index < 0) {
        AppMessageBox(this, QStringLiteral("请先选择用户"), QStringLiteral("错误 "), MB_ICONERROR);
        return;
    }
    bool idOk = false;
    const int userId = ComboboxExt1->ExtItem(index).toInt(&idOk);
    TUserRow row;
    QString error;
    const TUserResult result = idOk ? CheckLogin(userId, XEdit1->text(), row, &error) : TUserResult::WrongPassword;
    if (result == TUserResult::Failed) {
        ShowErrorBox(QStringLiteral("读取用户失败:\r\n") + error, true);
        return;
    }
    if (result != TUserResult::Done) {
        ShowFailure();
        return;
    }
    LoginOk = true;
    CurrentUserId = row.UserId;
    CurrentUserName = row.UserName;
    CurrentUserPrintId = row.PrintId;
    IsAdminUser = row.IsAdmin;
    loggedIn_ = true;
    XEdit1->clear();
    accept();
}

void TFrmLogin::XExit1Click() { reject(); }

void TFrmLogin::ShowFailure() {
    XEdit1->clear();
    XLabel3->SetCaption(QStringLiteral("登录失败！\r\n用户名或密码错误"));
    XLabel3->show();
    XImage1->show();
}

void TFrmLogin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool RunLogin(QWidget* parent) {
    TFrmLogin form(parent);
    ExecModalDialog(form);
    return form.LoggedIn();
}
