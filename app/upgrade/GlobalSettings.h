#pragma once
// The start-up load of the numbered settings: right after the database is opened the
// settings table is loaded and its values are copied into the program-wide options of
// the print engine and of the common state; the upgrade marks are tested on the way
// and the schema upgrade runs when one is pending.
//
// Nothing is shown to the user: a failure goes to the daily error log, the values not
// yet read keep what they held, and the upgrade is skipped for that start.
void LoadGlobalSettings();
