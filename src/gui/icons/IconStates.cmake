# Makes the hot and the disabled state of a tool-bar icon from its normal drawing, so a
# designer draws each icon once, in the normal colours, and the states cannot drift apart.
#   cmake -DSOURCE=icon.svg -DHOT=hot/icon.svg -DDISABLED=disabled/icon.svg -P IconStates.cmake
# Colours are written "#rrggbb" in lower case; a colour outside the palette stops the build,
# since it would stay the same in every state.

cmake_minimum_required(VERSION 3.25)

# normal   hot      disabled   role
set(palette
  "#343a46 #1c222c #9a9a9a"  # ink: outlines
  "#f6f7f9 #ffffff #eeeeee"  # paper: light fills
  "#2f6fba #1e8bf0 #b4b4b4"  # accent: the colour that tells the icons apart
  "#6bafff #a1d2ff #ffffff"  # accent, lighter: the open folder's back
  "#24558f #176bb9 #8a8a8a"  # accent, darker: the add badge
  "#c0392b #e74c3c #b4b4b4") # warning: deleting

file(READ "${SOURCE}" normal)

set(known)
foreach(entry IN LISTS palette)
  string(REPLACE " " ";" entry "${entry}")
  list(GET entry 0 colour)
  list(APPEND known "${colour}")
endforeach()
# Tokens after "#" that are all hex digits, 3 or 6 of them, are colours; others name
# elements ("url(#shade)").
string(REGEX MATCHALL "#[0-9A-Za-z_.-]+" tokens "${normal}")
list(REMOVE_DUPLICATES tokens)
set(hex "[0-9A-Fa-f]")
foreach(token IN LISTS tokens)
  if(token MATCHES "^#${hex}${hex}${hex}(${hex}${hex}${hex})?$" AND NOT token IN_LIST known)
    message(FATAL_ERROR "${SOURCE}: ${token} is not a colour of the icon palette in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()

# A colour swapped in is written "#@rrggbb" until all are done, so it is never taken for a
# normal colour that comes later in the table.
function(write_state column output)
  set(text "${normal}")
  foreach(entry IN LISTS palette)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 from)
    list(GET entry ${column} to)
    string(REPLACE "#" "#@" to "${to}")
    string(REPLACE "${from}" "${to}" text "${text}")
  endforeach()
  string(REPLACE "#@" "#" text "${text}")
  file(WRITE "${output}" "${text}")
endfunction()

write_state(1 "${HOT}")
write_state(2 "${DISABLED}")
