// The contact book compared by name rather than by row, so that an entry moved to another row
// is no difference and a renamed one shows as the old name gone and the new one come.
#include <map>
#include <utility>

#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"

namespace zr {
namespace {

// Name (with its occurrence, for names given twice) to call ID. An entry without a name is
// known by its row number instead.
using Contacts = std::map<std::pair<std::string, int>, std::string>;

Contacts Named(const CommuBook& book) {
    Contacts contacts;
    std::map<std::string, int> seen;
    for (std::size_t k = 0; k < book.size(); ++k) {
        auto name = book[k].Name.Trimmed();
        auto id = book[k].CallID.Trimmed();
        if (name.empty() && id.empty()) continue;
        if (name.empty()) name = "#" + std::to_string(k + 1);
        contacts[{name, seen[name]++}] = id;
    }
    return contacts;
}

}  // namespace

void CompareContacts(const CommuBook& a, const CommuBook& b, const TextLookup& texts,
                     std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::ContactBook));
    const auto absent = CompareText(texts, comparetext::Absent);
    const auto ca = Named(a);
    const auto cb = Named(b);
    auto ia = ca.begin();
    auto ib = cb.begin();
    // Both maps are ordered by name: one merge walk finds the names on one side only.
    while (ia != ca.end() || ib != cb.end()) {
        if (ib == cb.end() || (ia != ca.end() && ia->first < ib->first)) {
            d.Text(ia->first.first, ia->second, absent, false, true);
            ++ia;
        } else if (ia == ca.end() || ib->first < ia->first) {
            d.Text(ib->first.first, absent, ib->second, false, true);
            ++ib;
        } else {
            d.Text(ia->first.first, ia->second, ib->second, false, true);
            ++ia, ++ib;
        }
    }
}

}  // namespace zr
