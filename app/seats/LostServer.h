#pragma once
// What a seat does when its database server goes away in the middle of a print: the
// operator is told which step failed and on which server, and chooses to reconnect
// and go on, or to stop. Callers repeat their step after a reconnect.
#include <QString>

class QWidget;

// Tells the operator that the database server cannot be reached (the failed step, the
// server's name from ServerConnectionLostText, never a password) and offers 重试 and
// 取消; 重试 reconnects with ReconnectFireBirdDb and asks again while the server is
// still away. True once reconnected: the caller repeats its step. False when the
// operator chose 取消 (or closed the box), and at once, with nothing shown, when
// engineMessage is not a lost connection (IsServerConnectionLost) and the database
// still answers: the caller then reports its failure as it would otherwise.
bool RecoverLostServer(QWidget* owner, const QString& failedStep, const QString& engineMessage);
