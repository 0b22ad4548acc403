# Runs at install time (install(CODE) in CMakeLists.txt) and installs tamblo.desktop with
# Path= set to the help folder under the prefix of this very install: /usr for the package,
# the --prefix of "cmake --install" otherwise. DESTDIR is not part of Path=.
# In: TAMBLO_STARTER_VORLAGE, TAMBLO_STARTER_ARBEIT, TAMBLO_DATEN_REL, TAMBLO_APPS_REL.
foreach(v TAMBLO_DATEN_REL TAMBLO_APPS_REL)
    if(IS_ABSOLUTE "${${v}}")
        set(${v}_VOLL "${${v}}")
    else()
        set(${v}_VOLL "${CMAKE_INSTALL_PREFIX}/${${v}}")
    endif()
endforeach()

set(TAMBLO_DATENORDNER "${TAMBLO_DATEN_REL_VOLL}")
# One scratch folder per destination, since installs into several prefixes may run at once.
string(MD5 ziel_kennung "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(starter_scratch "${TAMBLO_STARTER_ARBEIT}/${ziel_kennung}")
configure_file("${TAMBLO_STARTER_VORLAGE}" "${starter_scratch}/tamblo.desktop" @ONLY)
file(INSTALL DESTINATION "${TAMBLO_APPS_REL_VOLL}" TYPE FILE FILES "${starter_scratch}/tamblo.desktop")
file(REMOVE_RECURSE "${starter_scratch}")
