#pragma once
// Writing a template's stored page (PP_Items) and its settings row (PP_CustomData).
// The designer's save, a new template and the offset and paper commands all store
// through these two, so a failure is reported the same way everywhere.
#include <QString>

// The largest stored page text the database takes, in characters.
inline constexpr int kMaxStoredTemplateText = 8388608;

// Stores the page text (SafeBase64EncodeText of the page XML) with its MD5, the
// database's time and item type 1. A text over the limit shows "数据太大…" and
// answers false; a failed statement, or a template without its row, shows the failure
// and answers false.
bool WriteTemplateXml(const QString& storedText, const QString& innerId);
// Replaces the template's settings row (delete and insert in one transaction, rolled
// back whole when either fails). A failure shows the database's message and answers
// false; the old row is then kept.
bool WriteTemplateSettings(const QString& storedText, const QString& innerId);
