#include "speicherseiten.h"

#include <cstdint>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Suche {
    std::uintptr_t Adresse;
    std::vector<Speicherbereich> Teile;
};

int teileSuchen(dl_phdr_info* info, std::size_t, void* daten) {
    auto* suche = static_cast<Suche*>(daten);
    bool darin = false;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& s = info->dlpi_phdr[i];
        const std::uintptr_t von = info->dlpi_addr + s.p_vaddr;
        if (s.p_type == PT_LOAD && suche->Adresse >= von && suche->Adresse < von + s.p_memsz)
            darin = true;
    }
    if (!darin)
        return 0;
    // Only segments mapped read-only from the file: a writable one holds relocated pointers and
    // variables, which the file cannot give back (the part made read-only after relocation lies
    // in a writable segment too). A file with relocations in its code has had its code written.
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_DYNAMIC) {
            for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr +
                                                              info->dlpi_phdr[i].p_vaddr);
                 d->d_tag != DT_NULL; ++d)
                if (d->d_tag == DT_TEXTREL ||
                    (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL)))
                    return 1;
        }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& s = info->dlpi_phdr[i];
        if (s.p_type != PT_LOAD || (s.p_flags & PF_W) || s.p_filesz != s.p_memsz)
            continue;
        suche->Teile.push_back(
            {reinterpret_cast<const void*>(info->dlpi_addr + s.p_vaddr), s.p_filesz});
    }
    return 1;
}

} // namespace

void NurGeleseneSeitenFreigeben(const void* anfang, std::size_t laenge) {
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (seite == 0 || laenge == 0)
        return;
    const auto von = reinterpret_cast<std::uintptr_t>(anfang);
    const std::uintptr_t erste = (von + seite - 1) / seite * seite;
    const std::uintptr_t ende = (von + laenge) / seite * seite;
    if (ende <= erste)
        return;
    // The pages belong to a read-only mapping of the program file: dropping them loses
    // nothing, the next read brings the file's bytes back.
    madvise(reinterpret_cast<void*>(erste), ende - erste, MADV_DONTNEED);
}

std::vector<Speicherbereich> NurGeleseneTeile(const void* adresse) {
    Suche suche{reinterpret_cast<std::uintptr_t>(adresse), {}};
    if (adresse)
        dl_iterate_phdr(teileSuchen, &suche);
    return suche.Teile;
}

bool LiegtIn(const std::vector<Speicherbereich>& teile, const void* anfang, std::size_t laenge) {
    const auto von = reinterpret_cast<std::uintptr_t>(anfang);
    for (const Speicherbereich& t : teile) {
        const auto tVon = reinterpret_cast<std::uintptr_t>(t.Anfang);
        if (von >= tVon && von + laenge <= tVon + t.Laenge)
            return true;
    }
    return false;
}
