include(CMakePackageConfigHelpers)

install(TARGETS mirq EXPORT MirqTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/mirq DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT MirqTargets NAMESPACE Mirq:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Mirq)

configure_package_config_file(cmake/MirqConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/MirqConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Mirq
  PATH_VARS MIRQ_LIBRARY_INSTALL_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/MirqConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/MirqConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/MirqConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Mirq)

# The .pc file finds its prefix relative to itself, so an installed tree can be moved.
file(RELATIVE_PATH MIRQ_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
configure_file(cmake/mirq.pc.in ${CMAKE_CURRENT_BINARY_DIR}/mirq.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/mirq.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
