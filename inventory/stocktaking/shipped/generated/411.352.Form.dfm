object ZfdForm1: TZfdForm
  Caption = 'برگه شمارش كالا'
  ClientWidth = 660
  ClientHeight = 657
  XMLData = '<ZFD/>'
end
