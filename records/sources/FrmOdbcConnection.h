#pragma once
// "数据库连接设置": builds an ODBC connection string from the drivers and data source
// names that unixODBC has installed, and tests it for real. It stands where Windows
// would show its data-link dialog for Access, SQL Server, Oracle and other databases.
#include "records/sources/OdbcConnectionText.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;
class TXButton;
class TXEdit;

class TFrmOdbcConnection : public QDialog {
    Q_OBJECT
public:
    // family: the kind of database the caller asked for ("access", "sqlserver",
    // "oracle" or empty for any); its drivers are listed first. initial: a connection
    // string to start from.
    TFrmOdbcConnection(const QString& family, const QString& initial, QWidget* parent = nullptr);

    QString ConnectionString() const;
    // Tests the connection now; the outcome is shown below the fields.
    bool TestConnection();
    void BrowseDatabase();

    QRadioButton* RbDsn;
    QRadioButton* RbDriver;
    QComboBox* DsnList;
    QComboBox* DriverList;
    TXEdit* DatabaseEdit;
    TXButton* BrowseBtn;
    TXEdit* ServerEdit;
    TXEdit* PortEdit;
    TXEdit* UserEdit;
    TXEdit* PasswordEdit;
    TXButton* TestBtn;
    QLabel* ResultLbl;
    TXButton* BtnOk;
    TXButton* BtnCancel;

private:
    void UpdateEnabled();
    QString others_;
};

// Runs the dialog; true with the new connection string when it was confirmed.
bool EditOdbcConnection(QWidget* parent, const QString& family, const QString& initial, QString& result);
