#pragma once
// The kinds of daily log file, shared by the front ends and the writer thread.

// The ten kinds of log, in the order in which the writer thread writes them.
enum class LogKind { Msg, Sql, Event, TcpIp, Mem, NetIo, EnCode, Error, Buf, BufLog };
