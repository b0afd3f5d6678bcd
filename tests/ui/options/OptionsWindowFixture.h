#pragma once

#include "model/Model.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/options/OptionsWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace pkw::test {

// A model holding a new default list, and the options window opened on it with one scripted action.
class OptionsWindowTest : public testing::Test {
protected:
    OptionsWindowTest() { model.List.Settings = DefaultSettings("/home/user/.wine/drive_c/mirc/mirc.ini", "0"); }

    void Open(ModalScript::DialogAction action) {
        script.OnNextDialog(std::move(action));
        RunOptionsWindow(model, codePage, nullptr);
    }

    ListSettings& Settings() { return model.List.Settings; }

    static QString Shown(QDialog& dialog, const char* name) { return Child<QLabel>(dialog, name).text(); }
    static QString BoxText(QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name).text(); }

    // Types into a box and leaves it with Tab, as a person moving on to the next control.
    static void TypeAndLeave(QDialog& dialog, const char* name, const QString& text) {
        TypeInto(dialog, name, text);
        PressKey(dialog, Qt::Key_Tab);
    }

    Model model;
    CodePage codePage{"1252"};
    ModalScript script;
};

} // namespace pkw::test
