#pragma once
// What an English lookup shows, shared by the main window and the alphabetic list: the past
// form, the participle, the present participle and the three translations, each in its box.
#include "VerbTable.h"
#include "ui/Control.h"

namespace dictionary {

inline void showEnglishLookup(const Verb& verb, ui::TextBox& past, ui::TextBox& participle,
                              ui::TextBox& present, ui::TextBox& russian, ui::TextBox& uzbek,
                              ui::TextBox& kyrgyz) {
    // The English lookup shows the cells themselves, none of the other directions' texts.
    past.Text = verb.past;
    participle.Text = verb.participle;
    present.Text = verb.present;
    russian.Text = verb.russian;
    uzbek.Text = verb.uzbek;
    kyrgyz.Text = verb.kyrgyz;
}

} // namespace dictionary
