object ZfdForm1: TZfdForm
  Caption = 'بهاي استاندارد كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
