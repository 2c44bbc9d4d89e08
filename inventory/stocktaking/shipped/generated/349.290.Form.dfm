object ZfdForm1: TZfdForm
  Caption = 'برگه شمارش كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
