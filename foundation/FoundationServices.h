#pragma once
// The services that run before the main window exists, started and stopped in one place.

// In start-up order: the logger is prepared, Config.ini [Server]/[Client] are read with
// their defaults written back, the eight encode workers and the global lock are made.
void StartFoundationServices();

// The explicit shutdown step: stops the encode workers and flushes and stops the log
// writer. Safe to call more than once.
void StopFoundationServices();
