// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/x11/lost_server_message.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler passOn = nullptr;

// Qt's words, "The X11 connection broke (error N). Did the X11 server die?";
// it exits with status 1 once it has said them.
void Prefix(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static const QString broke = QStringLiteral("The X11 connection broke");
    if (!text.startsWith(broke)) {
        passOn(type, context, text);
        return;
    }
    const QString error = text.section('(', 1, 1).section(')', 0, 0);
    std::fprintf(stderr, "tarnib: the connection to the X server broke (%s)\n", qPrintable(error));
    std::fflush(stderr);
}

}  // namespace

LostServerMessage::LostServerMessage() { passOn = qInstallMessageHandler(Prefix); }

LostServerMessage::~LostServerMessage() { qInstallMessageHandler(passOn); }
