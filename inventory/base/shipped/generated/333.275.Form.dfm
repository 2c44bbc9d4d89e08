object ZfdForm1: TZfdForm
  Caption = 'انواع برگههاي خروج كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
