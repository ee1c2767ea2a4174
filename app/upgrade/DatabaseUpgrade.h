#pragma once
// The schema upgrade of databases made by older versions: numbered steps, each guarded
// by its mark in PP_CONFIG (1 done, 0 failed), that add the print history's LINKID
// column, the operation-log table PP_Log with its index and generator, and the area
// generators GEN_PP_COUNTY and GEN_PP_CITY. A database made from the current schema
// carries every mark and every object, so nothing runs there.
//
// Each step runs at most once per start. A step whose objects are found in place
// counts as done and only writes its mark.

#include <QString>

// The settings ids whose marks the start-up load tests; 18, 28 and 30 own a step.
// A gate is set when its id's mark is not 1 and stays set until the program ends.
bool UpgradeGateSet(int markId);
void SetUpgradeGate(int markId);

// Runs, in the order 18, 28, 30, each step whose mark (read from the table now) is not
// 1 and that has not run in this start. Needs the program's database open: without
// one, or on a database of another program, nothing is touched and the answer is false
// with the reason in error. A step that fails writes mark 0 (the next start tries
// again); the answer is then false and error names the step and the engine's message.
bool UpgradeDatabase(QString* error = nullptr);

// Forgets the gates and the steps run, as at a new start (for tests).
void ResetUpgradeSession();
