// The widget library's own texts (menu entries, dialog captions, prompts) for Translate. Registered
// once at start-up by the library's initialiser; a program calls it only to register them again.
#pragma once

namespace Jov {

// Adds the table of the library's texts to the translation modules: each key is its English text.
void RegisterWidgetTextTranslations();

} // namespace Jov
