// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <functional>

// Hands the next modal message box, once it runs, to the action, which must
// close it. The test fails if no box comes.
void OnNextMessageBox(std::function<void(QMessageBox&)> action);
