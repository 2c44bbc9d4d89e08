object ZfdForm1: TZfdForm
  Caption = 'برگه شمارش كالا'
  ClientWidth = 660
  ClientHeight = 710
  XMLData = '<ZFD/>'
end
