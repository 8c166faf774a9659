// Fuzz target of the REGEDIT4 reader: any bytes must give entries or an
// error, never a crash; what was read must write out as text that reads back
// to the same hive, and writing that again must give the same text.

#include "platform/RegEditParser.h"
#include "platform/RegistryDocument.h"

#include <cstdint>
#include <cstdlib>

using namespace miotelnik;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const RegEditParse parsed = parseRegEdit(bytes);
    require(parsed.ok() != !parsed.error.isEmpty());
    if (!parsed.ok())
        return 0;

    for (const RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::UsersDefault}) {
        RegistryDocument document;
        if (!applyRegEdit(document, parsed.entries, root))
            continue;
        const QString text = document.toRegEdit(root, {}, LineEnd::CrLf);
        const RegEditParse again = parseRegEdit(text.toUtf8());
        require(again.ok());
        RegistryDocument copy;
        require(applyRegEdit(copy, again.entries, root));
        require(copy == document);
        require(copy.toRegEdit(root, {}, LineEnd::CrLf) == text);

        // Reading every value as a string answers, whatever its type.
        for (const RegEditEntry& entry : parsed.entries) {
            if (entry.root == root && entry.kind == RegEditEntry::Kind::Value)
                (void)document.readString(entry.key, entry.value.name);
        }
    }
    return 0;
}
