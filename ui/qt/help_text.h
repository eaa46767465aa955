#pragma once

#include <QString>

// The text of the help box: the keys and the credits.
QString HelpText();
