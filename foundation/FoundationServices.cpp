// Placeholder until the start-up services land.
#include "foundation/FoundationServices.h"
#include "foundation/FileLog.h"
void StartFoundationServices() {}
void StopFoundationServices() { StopLogThread(); }
