/*
 * Makes zip and .xlsx packages for the sheet tests and runs Python scripts for them. MinimalXlsx
 * joins the XML parts of a one-sheet workbook as plain bytes and passes them to MakeZip, which
 * writes the package to a new folder and returns its content. RunPython starts the interpreter
 * chosen by Python, waits for it and returns the exit code. The XML handed in is neither escaped
 * nor checked, so a test can also build a malformed sheet.
 */
#include "SheetTestFiles.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>

#include <minizip/zip.h>

namespace sheet_test {

QByteArray MakeZip(const Parts& parts, int level) {
    // minizip writes to a file here, so the package goes through a new folder and is read back at
    // the end.
    const QString path = kivo_test::NewFolder("zip") + "/package.zip";
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip) return {};
    // Entries are written one after another, in the order of the list; each has to be closed
    // before the next is opened.
    for (const auto& [name, bytes] : parts) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                              level == 0 ? 0 : Z_DEFLATED, level, bytes.size() > 0xFFFFFFF);
        zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the zip's central directory, so the file can be read back only after this.
    zipClose(zip, nullptr);
    return kivo_test::ReadFileBytes(path);
}

QByteArray MinimalXlsx(const QByteArray& sheetData, const QByteArray& sharedItems, const QByteArray& styles,
                       int level) {
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    Parts parts;
    // No content types are declared, so a reader has to find the parts through the relationships.
    parts << qMakePair(QStringLiteral("[Content_Types].xml"), QByteArray("<?xml version=\"1.0\"?><Types/>"));
    parts << qMakePair(QStringLiteral("_rels/.rels"),
                       "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                       "2006/relationships\"><Relationship Id=\"rId1\" Type=\"" +
                           rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    // rId1 here has to match the r:id of the sheet in xl/workbook.xml, which is how the sheet's
    // name leads to its part.
    QByteArray wbRels =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
        "2006/relationships\"><Relationship Id=\"rId1\" Type=\"" +
        rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    // The test is for null, not empty: the default argument leaves the part out, while an empty
    // but non-null array still gives a part without items. The part itself is added below under
    // the same condition, so no relationship points at a missing part.
    if (!sharedItems.isNull())
        wbRels += "<Relationship Id=\"rId2\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    if (!styles.isNull()) wbRels += "<Relationship Id=\"rId3\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/>";
    wbRels += "</Relationships>";
    parts << qMakePair(QStringLiteral("xl/_rels/workbook.xml.rels"), wbRels);
    parts << qMakePair(QStringLiteral("xl/workbook.xml"),
                       "<?xml version=\"1.0\"?><workbook " + ns + " xmlns:r=\"" + rel +
                           "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    parts << qMakePair(
        QStringLiteral("xl/worksheets/sheet1.xml"),
        "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" + sheetData + "</sheetData></worksheet>");
    if (!sharedItems.isNull())
        parts << qMakePair(QStringLiteral("xl/sharedStrings.xml"),
                           "<?xml version=\"1.0\"?><sst " + ns + ">" + sharedItems + "</sst>");
    if (!styles.isNull())
        parts << qMakePair(QStringLiteral("xl/styles.xml"),
                           "<?xml version=\"1.0\"?><styleSheet " + ns + ">" + styles + "</styleSheet>");
    return MakeZip(parts, level);
}

QString Python() {
    // The system's interpreter goes first, since another python3 earlier in PATH may lack the
    // modules the scripts import.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

int RunPython(const QString& script, const QStringList& args, QByteArray* out) {
    QProcess process;
    // Tracebacks go to stderr; merged, they reach *out and can be shown in a test's failure
    // message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The environment set on the process replaces the inherited one, so it starts from a copy that
    // keeps PATH and the rest. The UTF-8 setting makes the script's output independent of the
    // locale.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    // With -c the script needs no file, and args begin at sys.argv[1].
    process.start(Python(), QStringList{QStringLiteral("-c"), script} + args);
    if (!process.waitForStarted(30000)) {
        if (out) *out = "python3 did not start";
        return -1;
    }
    // A script that reads its standard input gets the end of it at once instead of waiting.
    process.closeWriteChannel();
    process.waitForFinished(240000);
    if (out) *out = process.readAll();
    // After a crash the exit code means nothing, so -1 stands for it, as for a failed start.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace sheet_test
