object ZfdForm1: TZfdForm
  Caption = 'انواع برگههاي ورود كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
