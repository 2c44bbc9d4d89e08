object ZfdForm1: TZfdForm
  Caption = 'گروههاي معينکننده'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
