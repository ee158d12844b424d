# Each folder under src/ is one library. Its files below ui/ are windows and controls; the others
# are rules, and are compiled without Qt Widgets so that no window can leak into them.

# kalvetra_precompiled(NAME LINKS libraries... HEADERS headers...)
function(kalvetra_precompiled name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(kalvetra_use_precompiled target precompiled)
  target_link_libraries(${target} PRIVATE ${precompiled})
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

set(KALVETRA_RULES_HEADERS
    <QColor> <QDate> <QHash> <QObject> <QPointer> <QSettings> <QString> <QStringList> <algorithm>
    <chrono> <deque> <functional> <map> <memory> <optional> <set> <variant> <vector>)
set(KALVETRA_UI_HEADERS
    ${KALVETRA_RULES_HEADERS} <QApplication> <QBoxLayout> <QButtonGroup> <QCheckBox> <QComboBox>
    <QDateEdit> <QDialog> <QFormLayout> <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit>
    <QPlainTextEdit> <QPushButton> <QTabWidget> <QTableView> <QTimer> <QToolButton> <QTreeWidget>)

kalvetra_precompiled(rules_headers LINKS Qt6::Gui Qt6::Network HEADERS ${KALVETRA_RULES_HEADERS})
kalvetra_precompiled(ui_headers LINKS Qt6::PrintSupport HEADERS ${KALVETRA_UI_HEADERS})

# kalvetra_folder(NAME [USES folders...] [LINKS outside libraries...])
# KALVETRA_FOLDERS lists the folders declared so far.
function(kalvetra_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${name}/*.cpp ${name}/*.h)
  list(REMOVE_ITEM files ${name}/main.cpp)
  set(rules ${files})
  set(ui ${files})
  list(FILTER rules EXCLUDE REGEX /ui/)
  list(FILTER ui INCLUDE REGEX /ui/)

  set(KALVETRA_FOLDERS ${KALVETRA_FOLDERS} ${name} PARENT_SCOPE)
  add_library(${name} STATIC)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} Qt6::Network Qt6::PrintSupport ${arg_LINKS})
  foreach(kind rules ui)
    if(${kind})
      add_library(${name}_${kind} OBJECT ${${kind}})
      set_target_properties(${name}_${kind} PROPERTIES AUTOMOC ON)
      kalvetra_use_precompiled(${name}_${kind} ${kind}_headers)
      target_link_libraries(${name}_${kind} PRIVATE ${arg_LINKS})
      target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}_${kind}>)
    endif()
  endforeach()
endfunction()
