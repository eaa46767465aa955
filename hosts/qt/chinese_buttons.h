// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMessageBox;

// Every text the player reads is Chinese, the buttons of the boxes too,
// whatever translations the toolkit has installed.
void LabelButtonsInChinese(QMessageBox& box);
