#pragma once

class QMessageBox;

// Every text the player reads is Chinese, the buttons of the boxes too,
// whatever translations the toolkit has installed.
void LabelButtonsInChinese(QMessageBox& box);
