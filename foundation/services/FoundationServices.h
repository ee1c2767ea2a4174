#pragma once
// The services that run before the main window exists, started and stopped in one place.

// In start-up order: the zlib entry points are bound, Config.ini [Server]/[Client] are
// read with three keys written back, the eight encode workers and their lock are made.
// A second call does nothing until StopFoundationServices.
void StartFoundationServices();

// The explicit shutdown step: stops and joins the encode workers, unbinds zlib, then
// flushes and stops the log writer. Safe to call more than once.
void StopFoundationServices();
