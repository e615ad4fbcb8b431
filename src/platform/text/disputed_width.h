#pragma once

// True for a character that terminals give different widths: what became a
// spacing mark or a visible format character after older tables had it as a
// combining one, the combining marks of later Unicode versions that older
// tables take for narrow characters, and the wide characters (mostly emoji)
// of later versions that older tables take for narrow, or the other way round;
// and whatever terminals join into sequences of their own making (emoji
// joiners, selectors and modifiers, flags, tags) or draw by the font (private
// use). Sent as it is, such a character would leave the rest of its row a
// cell off on some terminal.
bool hasDisputedWidth(char32_t character);
